import QtQuick
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The popover's buttons: primary (accent gradient) or secondary (elevated fill with a line), as in the
// dashboard, but at the popover's smaller height.
T.Button {
    id: control

    property bool primary: false
    property string symbol

    implicitHeight: Math.max(38, label.implicitHeight + 18)
    implicitWidth: label.implicitWidth + (symbol !== "" ? 21 : 0) + 28
    focusPolicy: Qt.StrongFocus
    opacity: !enabled ? 0.48 : (down ? 0.86 : 1.0)
    scale: down ? 0.985 : 1.0

    Accessible.ignored: !visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 28)
            spacing: 7
            Symbol {
                visible: control.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: control.symbol
                size: 13
                color: label.color
            }
            KText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, control.width - 28 - (control.symbol !== "" ? 20 : 0))
                text: control.text
                size: 13
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
                color: control.primary ? Theme.palette.accentForeground : Theme.palette.ink
            }
        }
    }

    background: Item {
        Rectangle {
            visible: !control.primary
            anchors.fill: parent
            radius: 14
            color: Theme.palette.elevated1
            border.width: 1
            border.color: Theme.palette.line
        }
        DiagonalGradient {
            visible: control.primary
            anchors.fill: parent
            radius: 14
            colors: [Theme.palette.accent, Theme.palette.accentDeep]
        }
        FocusRing { target: control; radius_: 14 }
    }
}
