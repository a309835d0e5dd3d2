import QtQuick
import Korvane.Design

// A flat card: an elevated fill and a hairline, or the accent outline when selected.
Rectangle {
    property int fillLevel: 1
    property bool selected: false

    readonly property color base: fillLevel === 2 ? Theme.palette.elevated2
                                                  : (fillLevel === 3 ? Theme.palette.elevated3 : Theme.palette.elevated1)
    readonly property real fillOpacity: Theme.dark ? 1.0 : (fillLevel === 1 ? 0.92 : 0.96)

    radius: 12
    color: Qt.rgba(base.r, base.g, base.b, fillOpacity)
    border.width: selected ? 1.2 : 1
    border.color: selected ? Qt.rgba(Theme.palette.accent.r, Theme.palette.accent.g, Theme.palette.accent.b, 0.95)
                           : Theme.palette.line
}
