import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Which safety rules guard the scan and the cleanup, and how often they took effect in the latest scan.
Item {
    id: card

    /// Each with `text`, `tint` and `symbol`.
    required property var checks
    required property real badgeOpacity
    // The width that the texts wrap to, from the card's own width, and positioners that stack them: a layout
    // made a little at a time, as a busy machine makes a page, can miss a text that grows as its width comes,
    // and keeps the height it had before for good.
    readonly property real textWidth: Math.max(0, width - 2 * 16)

    implicitHeight: column.implicitHeight + 32

    Glass { anchors.fill: parent; radius: 14; level: 2 }

    Column {
        id: column
        x: 16
        y: 16
        width: card.textWidth
        spacing: 12

        Item {
            width: card.textWidth
            implicitHeight: Math.max(shield.height, safetyTitle.implicitHeight)
            // The title wraps in a narrow panel rather than being cut; the symbol stands at its first line.
            Symbol {
                id: shield
                y: Math.max(0, ((safetyTitle.lineCount > 0 ? safetyTitle.contentHeight / safetyTitle.lineCount
                                                            : safetyTitle.height) - height) / 2)
                name: "shield"
                size: 14
                color: Theme.palette.accent
            }
            KText {
                id: safetyTitle
                x: shield.width + 8
                width: Math.max(0, card.textWidth - x)
                text: Copy.current.text("안전 검증", "Safety checks")
                size: 13.5
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
        }
        // A positioner holds the checks: each selection replaces them, and a layout can still be arranging one
        // that the repeater has just destroyed.
        Column {
            id: checkRows
            spacing: 12
            visible: checkRowsRepeater.count > 0
            width: card.textWidth
            Repeater {
                id: checkRowsRepeater
                model: card.checks
                delegate: Row {
                    required property var modelData
                    spacing: 8
                    width: checkRows.width
                    Rectangle {
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 9
                        color: Qt.rgba(modelData.tint.r, modelData.tint.g, modelData.tint.b, card.badgeOpacity)
                        Symbol { anchors.centerIn: parent; name: modelData.symbol; size: 9; color: modelData.tint }
                    }
                    KText {
                        width: Math.max(0, checkRows.width - 18 - 8)
                        topPadding: 1
                        text: modelData.text
                        size: 11.5
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                }
            }
        }
    }
}
