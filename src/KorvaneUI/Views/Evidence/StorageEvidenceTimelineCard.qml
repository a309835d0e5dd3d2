import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The storage evidence side by side: estimates, Trash moves and freed space stay apart and are never added up.
EvidenceCard {
    id: card

    required property EvidencePresenter evidence

    ReviewCardHeader {
        title: Copy.current.text("저장 공간 변화 기록", "Storage Evidence Timeline")
        subtitle: Copy.current.text("현재 여유 공간, 스캔 예상치, 휴지통 이동 기록, 실제 확보 기록을 따로 보여줍니다. 서로 합쳐 하나의 확보 용량으로 계산하지 않습니다.", "Current storage snapshot plus recent recorded scan and cleanup events. Estimates, Trash moves, and recovered space stay separate; they are not one recovery total.")
        pillText: Copy.current.text("검토 우선", "Review first")
        Layout.fillWidth: true
    }
    // A positioner holds the tiles: each scan replaces them, and a layout can still be arranging one that the
    // repeater has just destroyed.
    EqualColumns {
        id: grid
        // As many columns of at least 300 points as the card's width holds, however many tiles there are: a lone
        // tile keeps a tile's width.
        columns: Math.max(1, Math.floor((card.width - 2 * card.padding + 12) / (300 + 12)))
        columnSpacing: 12
        rowSpacing: 12
        Layout.fillWidth: true

        Repeater {
            id: tiles
            // The items made so far: in a page read in the background they come after the count.
            property int made: 0
            onItemAdded: ++made
            onItemRemoved: --made
            model: card.evidence.timelineTiles
            delegate: StorageEvidenceTimelineTile {
                required property var modelData
                required property int index
                point: modelData
                width: grid.cellWidth
                // The tiles of a row are as tall as its tallest.
                height: {
                    const first = index - index % grid.columns;
                    let tallest = 0;
                    for (let other = first; other < Math.min(first + grid.columns, tiles.made); ++other) {
                        const neighbour = tiles.itemAt(other);
                        if (neighbour)
                            tallest = Math.max(tallest, neighbour.implicitHeight);
                    }
                    return Math.max(tallest, implicitHeight);
                }
                onOpen: section => card.evidence.open(section)
            }
        }
    }
}
