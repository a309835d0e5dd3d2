import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// A square button that shows only a symbol; its name is for screen readers and the tooltip.
T.AbstractButton {
    id: control

    property string symbol
    property string accessibleName
    property string accessibleDescription
    property string toolTip: accessibleName
    property real symbolSize: 15
    property color tint: Theme.palette.ink2
    property bool selected: false
    property real side: 34
    /// A popup that the button opened, which its tip would cover.
    property bool popupOpen: false

    implicitWidth: side
    implicitHeight: side
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? (down ? 0.8 : 1) : 0.42
    hoverEnabled: true

    Accessible.ignored: !visible
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    // A screen reader hears a disabled button as such, yet can still ask for its press: it is refused here.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    HoverToolTip { shown: control.hovered && control.toolTip !== "" && !control.popupOpen; text: control.toolTip }

    background: Rectangle {
        radius: 10
        color: control.selected ? Theme.palette.accentSoft
                                : (control.hovered ? Theme.palette.elevated2 : "transparent")
        border.width: control.selected ? 1 : 0
        border.color: Theme.palette.accent
        FocusRing { target: control; radius_: 10 }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: control.symbol
            size: control.symbolSize
            color: control.selected ? Theme.palette.accent : control.tint
        }
    }
}
