import QtQuick
import Korvane.Design

// How wide the widest of `texts` is drawn by a KText of `size` and `weight`. Measured from the texts
// themselves, so that a menu can be as wide as its longest entry without reading the entries it lays out.
FontMetrics {
    property var texts: []
    property real size: 13
    property int weight: Font.Normal
    readonly property real widest: {
        let widest = 0;
        // Reading the font makes the width follow a change of the text scale.
        if (font.pixelSize > 0)
            for (let index = 0; index < (texts ? texts.length : 0); ++index)
                widest = Math.max(widest, advanceWidth(String(texts[index])));
        return Math.ceil(widest);
    }

    font.family: Theme.fontFamily
    font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(size) : 1
    font.weight: weight
}
