import QtQuick
import Korvane.Design
import Korvane.Views

// The title and, in a quieter ink, the subtitle, as one sentence that wraps between words. Every word is a
// plain text of its own, so nothing in the sentence is ever read as markup. Its width is given by what holds
// it, and its height reckoned from the words at that width in the same pass.
WrappingFlow {
    id: headline

    required property string title
    required property string subtitle
    property real size: 22
    property int weight: Font.DemiBold

    readonly property var words: {
        const split = (text, quiet) => text.split(" ").filter(word => word !== "").map(word => ({ text: word, quiet: quiet }));
        return split(title, false).concat(split(subtitle, true));
    }

    // Flow spaces rows as it spaces items, so the gap between words is part of each word's width instead.
    spacing: 0
    Accessible.role: Accessible.Heading
    Accessible.name: title + " " + subtitle

    TextMetrics {
        id: space
        font: probe.font
        text: " "
    }
    KText {
        id: probe
        visible: false
        text: " "
        size: headline.size
        weight: headline.weight
    }
    Repeater {
        model: headline.words
        delegate: KText {
            required property var modelData
            required property int index
            text: modelData.text
            size: headline.size
            weight: headline.weight
            color: modelData.quiet ? Theme.palette.ink3 : Theme.palette.ink
            // A word wider than the line, as a sentence without spaces is, wraps inside itself. The others
            // never wrap, so that they are laid out once, on one line, before the line has its width.
            width: Math.min(implicitWidth + (index + 1 < headline.words.length ? space.advanceWidth : 0),
                            headline.givenWidth)
            wrapMode: headline.givenWidth > 0 && implicitWidth > headline.givenWidth ? Text.Wrap : Text.NoWrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
    }
}
