import QtQuick
import Korvane.Design
import Korvane.Views

// A card of the settings page: its heading, then its content. A nested card stands inside another card's
// glass, so it draws neither a surface nor an inset of its own.
Item {
    id: card

    property string title
    property string symbol
    property color tint: Theme.palette.accent
    property bool nested: false
    readonly property real inset: nested ? 0 : 20
    // The width that the card's parts take. The parts are stacked in positioners at widths from the card's own:
    // a layout made a little at a time, as a busy machine makes a page, can miss a text that grows as its width
    // comes, and keeps the height it had before for good.
    readonly property real contentWidth: Math.max(0, width - 2 * inset)
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 2 * inset

    Glass {
        anchors.fill: parent
        visible: !card.nested
        radius: 14
        level: 1
    }

    Column {
        id: column
        x: card.inset
        y: card.inset
        width: card.contentWidth
        spacing: 14

        Item {
            width: card.contentWidth
            implicitHeight: Math.max(symbolBox.visible ? symbolBox.height : 0, heading.implicitHeight)
            // At the title's first line, however many lines the title takes.
            Item {
                id: symbolBox
                visible: card.symbol !== ""
                width: 22
                height: Math.max(22, heading.firstLineHeight)
                Symbol { anchors.centerIn: parent; name: card.symbol; size: 14; color: card.tint }
            }
            FittingText {
                id: heading
                readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
                readonly property real indent: symbolBox.visible ? 22 + 12 : 0
                x: indent
                width: Math.max(0, card.contentWidth - indent)
                text: card.title
                size: 16
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
        }
        Column {
            id: body
            width: card.contentWidth
            spacing: 8
        }
    }
}
