import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One duplicate group: which copy stays and why, what the extra copies take, how many may be ticked, and one
// row per copy. The keeper's row can never be ticked.
Item {
    id: card

    property var model
    signal groupToggled()
    signal fileToggled(int copy)
    signal fileRevealed(int copy)

    implicitHeight: column.implicitHeight + 28
    // The width inside the margins, from the card's own width: a text that waits for the layout to give it a
    // width is made one line high and grows a pass later, and the list, which places the card as it is made,
    // would make and drop cards for ever.
    readonly property real contentWidth: Math.max(0, width - 2 * column.anchors.margins)

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.palette.elevated2
        border.width: 1
        border.color: Theme.palette.line
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        // The button beside the title where both fit a line, the other texts under them at the card's whole
        // width; else the button under the texts. Placed by bindings, from the card's width.
        Item {
            id: head
            width: card.contentWidth
            readonly property bool buttonBeside: width - groupButton.implicitWidth - 12 >= Math.ceil(titleWidth.advanceWidth) + 1
            // The title's line, with the button beside it.
            readonly property real titleLine: buttonBeside ? Math.max(groupTitle.height, groupButton.height)
                                                           : groupTitle.height
            Layout.fillWidth: true
            implicitHeight: texts.y + texts.height + (buttonBeside ? 0 : 10 + groupButton.height)
            TextMetrics { id: titleWidth; font: groupTitle.font; text: groupTitle.text }
            KText {
                id: groupTitle
                width: head.buttonBeside ? head.width - groupButton.implicitWidth - 12 : head.width
                y: head.buttonBeside ? (head.titleLine - height) / 2 : 0
                text: card.model.title
                size: 16
                weight: Font.Bold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
            Column {
                id: texts
                y: head.titleLine + 4
                width: head.width
                spacing: 4
                KText {
                    text: card.model.bytesLine
                    size: 12
                    color: Theme.palette.ink3
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    width: parent.width
                }
                KText {
                    text: card.model.gateLine
                    size: 11.5
                    weight: Font.DemiBold
                    color: Theme.palette.safe
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    width: parent.width
                }
                KText {
                    visible: card.model.hardLinkNote !== ""
                    text: card.model.hardLinkNote
                    size: 11.5
                    color: Theme.palette.ink4
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    width: parent.width
                }
                KText {
                    text: card.model.statusText
                    size: 12
                    weight: Font.DemiBold
                    color: card.model.statusUnavailable ? Theme.palette.ink4 : Theme.palette.ink2
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    width: parent.width
                }
            }
            KButton {
                id: groupButton
                x: head.buttonBeside ? head.width - width : 0
                y: head.buttonBeside ? (head.titleLine - height) / 2 : texts.y + texts.height + 10
                width: Math.min(implicitWidth, head.width)
                text: card.model.buttonTitle
                symbol: card.model.buttonSymbol
                enabled: card.model.buttonEnabled
                oneLineHeight: 36
                // Every group has one: its title tells them apart, then what the group's selection stands at.
                Accessible.description: Copy.current.dotJoined(card.model.title, card.model.statusText)
                onClicked: card.groupToggled()
            }
        }
        KText {
            visible: card.model.recommendation !== ""
            text: card.model.recommendation
            size: 12
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            width: card.contentWidth
            Layout.fillWidth: true
        }
        // A positioner holds the rows: a group with another number of copies replaces them, and a layout can
        // still be arranging one that the repeater has just destroyed.
        Column {
            id: copyRows
            width: card.contentWidth
            spacing: 8
            Layout.fillWidth: true
            // By count, so that a tick rewords the rows in place and the focus stays where it was.
            Repeater {
                model: card.model.copies.length
                InsightFileRow {
                    required property int index
                    model: card.model.copies[index]
                    width: copyRows.width
                    onToggled: card.fileToggled(index)
                    onRevealed: card.fileRevealed(index)
                }
            }
        }
    }
}
