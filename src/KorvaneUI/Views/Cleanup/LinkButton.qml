import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// A text that acts: accent, with no frame.
T.AbstractButton {
    id: link

    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 6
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
    contentItem: KText {
        id: label
        text: link.text
        size: 12.5
        weight: Font.DemiBold
        color: Theme.palette.accent
        font.underline: link.hovered
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }
}
