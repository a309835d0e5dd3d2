import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The capacity of the home's volume, split into used, reviewable and free, above the six tiles.
Item {
    id: card

    required property HomePresenter home

    implicitHeight: column.implicitHeight + 32

    Glass { anchors.fill: parent; radius: 14; level: 1 }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: card.home.volumeLabel + " " + card.home.usedText + ", " + freeCaption.text + " " + card.home.freeText

                ColumnLayout {
                    spacing: 2
                    Layout.alignment: Qt.AlignBottom
                    Layout.fillWidth: true
                    KText {
                        text: card.home.volumeLabel
                        size: 11
                        weight: Font.DemiBold
                        color: Theme.palette.ink4
                        font.letterSpacing: 0.6
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                    KText {
                        text: card.home.usedText
                        size: 24
                        weight: Font.DemiBold
                        mono: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(Theme.fontSize(24) * 0.75)
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
                ColumnLayout {
                    spacing: 2
                    Layout.alignment: Qt.AlignBottom
                    KText {
                        id: freeCaption
                        text: Copy.current.text("여유", "Free")
                        size: 11
                        color: Theme.palette.ink3
                        Layout.alignment: Qt.AlignRight
                        Accessible.ignored: true
                    }
                    KText {
                        text: card.home.freeText
                        size: 18
                        weight: Font.DemiBold
                        mono: true
                        color: Theme.palette.accent
                        Layout.alignment: Qt.AlignRight
                        Accessible.ignored: true
                    }
                }
            }

            StorageCapacityRibbonView {
                totalBytes: card.home.capacityTotalBytes
                freeBytes: card.home.capacityFreeBytes
                immediatelyFreeBytes: card.home.capacityImmediatelyFreeBytes
                reviewableBytes: card.home.reviewableBytes
                accessibilitySummary: card.home.ribbonSummary
                Layout.fillWidth: true
                Layout.topMargin: 2
            }

            // One row while it fits, else one column. A positioner holds the items: each scan replaces them, and
            // a layout can still be arranging one that the repeater has just destroyed.
            Grid {
                id: legend
                // The items' own widths, side by side, whichever way they are shown.
                readonly property real rowWidth: {
                    let width = Math.max(0, legendItems.count - 1) * columnSpacing;
                    for (let index = 0; index < legendItems.made; ++index) {
                        const item = legendItems.itemAt(index);
                        width += item ? item.implicitWidth : 0;
                    }
                    return width;
                }
                readonly property bool fitsInRow: card.width - 32 >= rowWidth
                columns: fitsInRow ? Math.max(1, card.home.legendItems.length) : 1
                columnSpacing: 14
                rowSpacing: 5
                verticalItemAlignment: Grid.AlignVCenter
                Layout.fillWidth: true
                Accessible.ignored: true

                Repeater {
                    id: legendItems
                    // The items made so far: in a page read in the background they come after the count.
                    property int made: 0
                    onItemAdded: ++made
                    onItemRemoved: --made
                    model: card.home.legendItems
                    delegate: CapacityLegendItem { required property var modelData; item: modelData }
                }
            }

            KText {
                visible: card.home.purgeableNote !== ""
                text: card.home.purgeableNote
                size: 11.5
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            KText {
                text: card.home.usedShareText
                size: 11.5
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Layout.fillWidth: true
            }
        }

        // A positioner holds the tiles: each scan replaces them, and a layout can still be arranging one that
        // the repeater has just destroyed.
        // Three columns where each tile holds its title's longest word at its full size, else fewer: a title
        // shrunk beside titles of full size reads as a fault. From the card's width, not the grid's own.
        EqualColumns {
            id: tileGrid
            readonly property real leastTileWidth: {
                let least = 0;
                for (let index = 0; index < tileRepeater.made; ++index) {
                    const tile = tileRepeater.itemAt(index);
                    if (tile)
                        least = Math.max(least, tile.leastWidth);
                }
                return least;
            }
            columns: Math.max(1, Math.min(3, tileRepeater.count,
                                          Math.floor((card.width - 32 + columnSpacing) / (leastTileWidth + columnSpacing))))
            columnSpacing: 12
            rowSpacing: 12
            Layout.fillWidth: true
            Repeater {
                id: tileRepeater
                // The items made so far: in a page read in the background they come after the count.
                property int made: 0
                onItemAdded: ++made
                onItemRemoved: --made
                model: card.home.tiles
                delegate: HomeTile {
                    required property var modelData
                    required property int index
                    tile: modelData
                    // Equal columns, and the tiles of a row as tall as its tallest.
                    width: tileGrid.cellWidth
                    height: {
                        const first = index - index % tileGrid.columns;
                        let tallest = implicitHeight;
                        for (let other = first; other < Math.min(first + tileGrid.columns, tileRepeater.made); ++other) {
                            const neighbour = tileRepeater.itemAt(other);
                            if (neighbour)
                                tallest = Math.max(tallest, neighbour.implicitHeight);
                        }
                        return tallest;
                    }
                }
            }
        }
    }
}
