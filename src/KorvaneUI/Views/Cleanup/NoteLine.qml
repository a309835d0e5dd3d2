import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A symbol and a short note beside it, wrapping as needed. A positioner, whose size follows its note's only
// after the layout that holds it is done: the note has its width in one pass, and the symbol stands at its
// first line.
Row {
    id: line

    property string symbol
    property string text
    property color tint: Theme.palette.ink3

    spacing: 8
    // As tall as the note at its width, in the pass that gives it: the Row takes its own height only once it
    // has placed its parts.
    height: Math.max(mark.height, note.height)
    Layout.fillWidth: true
    Layout.preferredHeight: height

    Symbol {
        id: mark
        y: Math.max(0, (note.firstLineHeight - height) / 2)
        name: line.symbol
        size: 12
        color: line.tint
    }
    KText {
        id: note
        readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
        width: line.width - 12 - line.spacing
        text: line.text
        size: 13
        color: line.tint
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
