import QtQuick
import Korvane.Design
import Korvane.Views

// Says, without being a button, that nothing moves before a scan and a review.
Rectangle {
    id: mark

    readonly property string label: Copy.current.text("안전 모드 · 스캔 먼저", "Safety mode · scan first")

    implicitWidth: 44
    implicitHeight: 44
    radius: 10
    color: Theme.palette.accentSoft
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Symbol { anchors.centerIn: parent; name: "checkmark.shield.fill"; size: 15; color: Theme.palette.accent }
    HoverHandler { id: hover }
    KToolTip { visible: hover.hovered; text: mark.label }
}
