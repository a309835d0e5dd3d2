import QtQuick
import Korvane.Design

// A wrapping heading whose longest word, such as a German compound, shrinks to fit before it is broken inside.
KText {
    id: fitting

    wrapMode: Text.Wrap
    fontSizeMode: longestWord.advanceWidth > width ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.round(font.pixelSize * 0.7)

    TextMetrics {
        id: longestWord
        font: fitting.font
        text: fitting.text.split(/\s+/).reduce((a, b) => a.length >= b.length ? a : b, "")
    }
}
