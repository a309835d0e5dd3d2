import QtQuick
import Korvane.Design

// A path over as many lines as it needs, each line ending after a "/", or within a name that is wider than a
// line, after its "-", "_" or "."; never inside a word, nor at a space within a name. Only what is drawn has the
// break points; the path itself, and what is read out, stay as they are.
KText {
    id: pathText

    property string path

    // A zero-width space after a separator lets a line end there, and, in a name wider than a line, after a mark
    // too. A word joiner after a hyphen, before a space that does not break and between two backslashes, where
    // Qt would break a line after a flag or a backslash, keeps a name that fits on a line whole.
    function breakable(path, room) {
        return path.replace(/ /g, "\u00a0").split("/").map(function (name) {
            return metrics.advanceWidth(name + "/") > room
                   ? name.replace(/([\-_.]|\\(?:x[0-9A-F]{2}|u\{[0-9A-F]+\}|u[0-9A-F]{4}|[ntr\\]))/g, "$1\u200b")
                   : name.replace(/-/g, "-\u2060").replace(/\u00a0/g, "\u2060\u00a0").replace(/\\(?=\\)/g, "\\\u2060");
        }).join("/\u200b");
    }

    // Shaped, with its control and invisible characters as marks, "1024x700" kept as it is, and at the left in
    // either direction (see NameText).
    text: breakable(Theme.drawnName(Theme.shownName(path)), width)
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    Accessible.name: pathText.path

    FontMetrics {
        id: metrics
        font: pathText.font
    }
}
