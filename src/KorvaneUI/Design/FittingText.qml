import QtQuick
import Korvane.Design

// A wrapping heading whose longest word, such as a German compound, shrinks to fit before it is broken inside.
KText {
    id: fitting

    // The width that the size was chosen for. It follows the width once the layout that set it is done: a
    // size chosen inside the layout's pass would change what the layout measures, and it would go round again.
    property real fittedWidth: 0
    // How far the longest word may shrink before it is broken.
    property real minimumScale: 0.6
    // The call can come after the heading is gone, when its page was left in the same turn.
    onWidthChanged: Qt.callLater(() => {
        if (fitting)
            fitting.fittedWidth = fitting.width;
    })
    Component.onCompleted: fittedWidth = width

    wrapMode: Text.Wrap
    font.pixelSize: {
        const full = Theme.fontSize(size);
        const fits = fittedWidth > 0 && longestWord.advanceWidth > fittedWidth
                         ? fittedWidth / longestWord.advanceWidth : 1;
        return Math.max(Math.round(full * fitting.minimumScale), Math.floor(full * fits));
    }

    // Measured at the full size, so that the size chosen never feeds back into it: from the text's own sources,
    // not from its font, which the size chosen changes.
    TextMetrics {
        id: longestWord
        font.family: fitting.mono ? Theme.monoFamily : Theme.fontFamily
        font.weight: fitting.weight
        font.pixelSize: Theme.fontSize(fitting.size)
        // Chinese, Japanese and Korean lines may end after any character: only a run of other letters is a word.
        text: fitting.text.split(/[\s\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]+/)
                          .reduce((a, b) => a.length >= b.length ? a : b, "")
    }
}
