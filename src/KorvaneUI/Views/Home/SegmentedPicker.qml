import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design

// A row of exclusive choices, each a Tab stop.
Rectangle {
    id: picker

    /// Each with `title`.
    required property var options
    required property int currentIndex
    property string accessibleName
    property string accessibleDescription

    signal chosen(int index)

    implicitHeight: row.implicitHeight + 6
    opacity: enabled ? 1 : 0.48
    radius: 10
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    // A positioner holds the segments: a change in their number replaces them, and a layout can still be arranging
    // one that the repeater has just destroyed.
    Row {
        id: row
        // What the segments' titles ask for together: each takes its share of the width in proportion.
        readonly property real askedWidth: total(segment => segment.implicitWidth)
        // What they need at least, each with its longest word on a line: short of the asked width, a title takes a
        // second line before any is cut short.
        readonly property real leastWidth: total(segment => segment.leastWidth)
        readonly property real room: width - (segments.count - 1) * spacing
        function total(measure) {
            let width = 0;
            for (let index = 0; index < segments.made; ++index) {
                const segment = segments.itemAt(index);
                width += segment ? measure(segment) : 0;
            }
            return width;
        }
        function share(segment) {
            if (askedWidth <= 0)
                return 0;
            if (room >= askedWidth || askedWidth <= leastWidth)
                return segment.implicitWidth * room / askedWidth;
            if (room <= leastWidth)
                return segment.leastWidth * room / leastWidth;
            return segment.leastWidth
                   + (room - leastWidth) * (segment.implicitWidth - segment.leastWidth) / (askedWidth - leastWidth);
        }
        anchors.fill: parent
        anchors.margins: 3
        spacing: 3
        Repeater {
            id: segments
            // The items made so far: in a page read in the background they come after the count.
            property int made: 0
            onItemAdded: ++made
            onItemRemoved: --made
            // By count: a change of language retitles the segments in place, and a reader keeps them.
            model: picker.options.length
            delegate: ChoiceButton {
                id: segment
                required property int index
                readonly property var entry: picker.options[index] ?? ({})
                current: index === picker.currentIndex

                text: entry.title ?? ""
                implicitHeight: label.implicitHeight + 12
                // From the title's one line: a wrapped text's own implicit width follows the width it is given.
                implicitWidth: Math.ceil(title.advanceWidth) + 17
                horizontalPadding: 8
                // A pixel to spare: drawn text can come out a fraction wider than measured.
                readonly property real leastWidth: Math.ceil(longestWord(words.font, text)) + 17
                // Given the font, so that a change of it measures again: advanceWidth() tells of none.
                function longestWord(font, title) {
                    let widest = 0;
                    for (const word of title.split(/\s+/))
                        widest = Math.max(widest, words.advanceWidth(word));
                    return widest;
                }
                // Each as wide as its title asks, and the rest shared out.
                width: row.share(segment)
                Accessible.description: picker.accessibleDescription
                onClicked: picker.chosen(index)

                background: Rectangle {
                    radius: 8
                    color: segment.current ? Theme.palette.elevated1 : "transparent"
                    border.width: segment.current ? 1 : 0
                    border.color: Theme.palette.line
                    FocusRing { target: segment; radius_: 8 }
                }
                FontMetrics {
                    id: words
                    font: label.font
                }
                TextMetrics {
                    id: title
                    font: label.font
                    text: segment.text
                }
                contentItem: KText {
                    id: label
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    text: segment.text
                    size: 12
                    weight: segment.current ? Font.DemiBold : Font.Normal
                    color: segment.current ? Theme.palette.ink : Theme.palette.ink3
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
