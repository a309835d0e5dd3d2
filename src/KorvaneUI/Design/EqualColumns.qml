import QtQuick

// Children in columns of one width, across the width that this item is given; a child takes `cellWidth`.
// The grid inside has that width fixed. A grid whose children follow its own width can swing between two
// widths for ever while nothing else has set one, and the window then stops answering.
Item {
    id: equalColumns

    property int columns: 1
    property real columnSpacing: 0
    property real rowSpacing: 0
    property alias verticalItemAlignment: grid.verticalItemAlignment
    readonly property real cellWidth: Math.max(0, (width - (columns - 1) * columnSpacing) / columns)
    default property alias content: grid.data

    // Reckoned from the children's heights, each row as tall as its tallest, in the pass that gives them: the
    // grid takes its own height only once it has placed them, and what reads this one would wait on that.
    // While the item is hidden, so are all its parts, as an ancestor hidden or moved to another parent leaves
    // them: the height is kept as it was, and a move between parents sends nothing round again.
    property real keptHeight: 0
    onReckonedHeightChanged: keptHeight = reckonedHeight
    readonly property real reckonedHeight: {
        if (!equalColumns.visible)
            return equalColumns.keptHeight;
        let sum = 0;
        let rows = 0;
        let tallest = 0;
        let inRow = 0;
        for (let index = 0; index < grid.children.length; ++index) {
            const child = grid.children[index];
            // As the grid does: an invisible or empty child takes no cell.
            if (!child.visible || child.width <= 0 || child.height <= 0)
                continue;
            tallest = Math.max(tallest, child.height);
            if (++inRow === columns) {
                sum += tallest;
                ++rows;
                tallest = 0;
                inRow = 0;
            }
        }
        if (inRow > 0) {
            sum += tallest;
            ++rows;
        }
        return sum + Math.max(0, rows - 1) * rowSpacing;
    }

    implicitHeight: reckonedHeight

    Grid {
        id: grid
        width: equalColumns.width
        columns: equalColumns.columns
        columnSpacing: equalColumns.columnSpacing
        rowSpacing: equalColumns.rowSpacing
    }
}
