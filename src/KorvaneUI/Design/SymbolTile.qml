import QtQuick
import Korvane.Design

// A symbol on a square tile or a disc; decoration, never read out.
Rectangle {
    id: tile

    property string symbol
    property color ink: Theme.palette.ink
    property real side: 58
    property real symbolSize: 24
    property bool round: false

    implicitWidth: side
    implicitHeight: side
    radius: round ? side / 2 : 20
    Accessible.ignored: true

    Symbol { anchors.centerIn: parent; name: tile.symbol; size: tile.symbolSize; color: tile.ink }
}
