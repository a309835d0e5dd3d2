import QtQuick
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// One section of the rail: its symbol, drawn inverted on an ink tile while its page shows.
T.AbstractButton {
    id: control

    property string symbol
    property string title
    property bool selected: false

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.ignored: !visible
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    // Made when first pointed at: the rail has many buttons, and few of their tips are ever read.
    Loader {
        active: control.hovered
        sourceComponent: KToolTip {
            parent: control
            visible: control.hovered
            text: control.title
        }
    }

    background: Rectangle {
        radius: 10
        // Off, as during the first run, no section shows as chosen: a faded ink tile reads as a grey control.
        color: control.selected && control.enabled ? Theme.palette.ink
                                                   : (control.hovered ? Theme.palette.elevated2 : "transparent")
        FocusRing { target: control; radius_: 10 }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: control.symbol
            size: 15
            color: control.selected && control.enabled ? Theme.palette.background : Theme.palette.ink3
        }
    }
}
