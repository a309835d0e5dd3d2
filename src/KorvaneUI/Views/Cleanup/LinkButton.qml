import QtQuick
import QtQuick.Layouts
import Korvane.Design
import QtQuick.Templates as T

// A text that acts: accent, with no frame, and a symbol before it when given one.
T.AbstractButton {
    id: link

    property string symbol

    implicitWidth: content.implicitWidth + 8
    implicitHeight: content.implicitHeight + 6
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: enabled ? (down ? 0.7 : 1) : 0.45
    Accessible.role: Accessible.Button
    Accessible.ignored: !visible
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    Keys.onSpacePressed: link.clicked()
    Keys.onReturnPressed: link.clicked()

    background: Item { FocusRing { target: link; radius_: 6 } }
    contentItem: Item {
        id: content
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, content.width)
            spacing: 5
            Symbol {
                visible: link.symbol !== ""
                name: link.symbol
                size: 12
                color: Theme.palette.accent
            }
            KText {
                text: link.text
                size: 12.5
                weight: Font.DemiBold
                color: Theme.palette.accent
                font.underline: link.hovered
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
