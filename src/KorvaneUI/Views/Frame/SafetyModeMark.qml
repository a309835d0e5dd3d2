import QtQuick
import Korvane.Design
import Korvane.Views

// Says, without being a button, that nothing moves before a scan and a review.
SymbolTile {
    id: mark

    readonly property string label: Copy.current.text("안전 모드 · 스캔 먼저", "Safety mode · scan first")

    side: 44
    radius: 10
    symbolSize: 15
    symbol: "checkmark.shield.fill"
    color: Theme.palette.accentSoft
    ink: Theme.palette.accent
    Accessible.ignored: !enabled
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    HoverHandler { id: hover }
    HoverToolTip { shown: hover.hovered; text: mark.label }
}
