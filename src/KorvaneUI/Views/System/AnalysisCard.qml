import QtQuick
import QtQuick.Layouts
import Korvane.Design

// How to read a page's figures, or how they are measured: a sentence and its checked lines.
PanelCard {
    id: analysisCard

    required property var card

    title: analysisCard.card.title
    symbol: analysisCard.card.symbol
    tint: Theme.palette[analysisCard.card.tint]
    nestedInGlass: true

    KText { text: analysisCard.card.text; size: 14; color: Theme.palette.ink3; wrapMode: Text.WordWrap; Layout.fillWidth: true }
    // A positioner holds the lines: each sample can replace them, and a layout can still be arranging one
    // that the repeater has just destroyed. Around it, the widest line's own width is what the card asks for.
    Item {
        visible: checkedRowsRepeater.count > 0
        implicitWidth: {
            let widest = 0;
            for (let index = 0; index < checkedRowsRepeater.made; ++index) {
                const row = checkedRowsRepeater.itemAt(index);
                if (row)
                    widest = Math.max(widest, row.implicitWidth);
            }
            return widest;
        }
        implicitHeight: checkedRows.height
        Layout.fillWidth: true
        Column {
            id: checkedRows
            width: parent.width
            spacing: 10
            Repeater {
                id: checkedRowsRepeater
                // The items made so far: in a page read in the background they come after the count.
                property int made: 0
                onItemAdded: ++made
                onItemRemoved: --made
                model: analysisCard.card.rows
                RowLayout {
                    required property string modelData
                    spacing: 8
                    width: checkedRows.width
                    LeadingSymbol { leads: checkedText; name: "checkmark.circle.fill"; size: 13; color: Theme.palette.ink3 }
                    KText { id: checkedText; text: parent.modelData; color: Theme.palette.ink3; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                }
            }
        }
    }
}
