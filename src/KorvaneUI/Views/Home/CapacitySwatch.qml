import QtQuick
import Korvane.Design

// The colour of one part of the capacity ribbon; the reviewable part is hatched.
Rectangle {
    id: swatch

    property string kind
    property real side: 10
    property real radiusOverride: 3

    implicitWidth: side
    implicitHeight: side
    radius: radiusOverride
    clip: true
    color: {
        const tiles = Theme.palette.tiles;
        switch (kind) {
        case "used": return Theme.palette.ink3;
        case "reviewable": return tiles.caution;
        case "purgeable": return Qt.rgba(tiles.neutral.r, tiles.neutral.g, tiles.neutral.b, 0.45);
        default: return tiles.neutral;
        }
    }
    Accessible.ignored: true

    Canvas {
        visible: swatch.kind === "reviewable"
        anchors.fill: parent
        readonly property color ink: Theme.palette.tiles.cautionInk
        onInkChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.strokeStyle = Qt.rgba(ink.r, ink.g, ink.b, 0.7);
            context.lineWidth = 1.1;
            context.beginPath();
            // Lines rising at 45 degrees, 5 apart, from one that starts left of the edge.
            for (let x = -height; x < width; x += 5) {
                context.moveTo(x, height);
                context.lineTo(x + height, 0);
            }
            context.stroke();
        }
    }
}
