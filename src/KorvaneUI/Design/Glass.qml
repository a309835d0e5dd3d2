import QtQuick
import Korvane.Design

// The glass surface behind its content. The shadow spills outside; the content is not padded.
Item {
    property real radius: 14
    property int level: 2

    GlassSurface {
        x: -shadowMargin
        y: -shadowMargin
        width: parent.width + 2 * shadowMargin
        height: parent.height + 2 * shadowMargin
        radius: parent.radius
        level: parent.level
        dark: Theme.dark
        reduceTransparency: Theme.reduceTransparency
        z: -1
    }
}
