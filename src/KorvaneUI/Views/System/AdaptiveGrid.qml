import QtQuick

// As many columns of at least `minimumColumnWidth` as the width allows, down to one, and no more than there are
// cells: a positioner, since the cells come from a repeater whose model can change while shown, and a layout can
// still be arranging one that the repeater has just destroyed. A cell takes `cellWidth`, and `rowHeight(index)`
// if the cells of a row should be as tall as its tallest.
Grid {
    id: grid

    property real minimumColumnWidth: 240
    /// The repeater that makes the cells.
    required property Repeater cells
    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

    function rowHeight(index) {
        const first = index - index % columns;
        let tallest = 0;
        for (let other = first; other < Math.min(first + columns, cells.count); ++other) {
            const cell = cells.itemAt(other);
            if (cell)
                tallest = Math.max(tallest, cell.implicitHeight);
        }
        return tallest;
    }

    columnSpacing: 14
    rowSpacing: 14
    columns: Math.max(1, Math.min(cells.count,
                                  Math.floor((width + columnSpacing) / (minimumColumnWidth + columnSpacing))))
}
