import QtQuick

// As many columns of at least `minimumColumnWidth` as the width allows, down to one, and no more than there are
// cells: a positioner, since the cells come from a repeater whose model can change while shown, and a layout can
// still be arranging one that the repeater has just destroyed. A cell takes `cellWidth(index)`, and
// `rowHeight(index)` if the cells of a row should be as tall as its tallest, and
// `rowMaximum(index, property)` for any other measure that a row shares.
Grid {
    id: grid

    property real minimumColumnWidth: 240
    /// The repeater that makes the cells. It counts those it has made in `made`, since a page read in the
    /// background makes them after their count is known.
    required property Repeater cells

    // The columns share the width as a layout shares it among cells that fill it: beyond what the widest cell of
    // each asks, in proportion to that; short of it, the wider ones give up more.
    readonly property var columnWidths: {
        const available = width - (columns - 1) * columnSpacing;
        const asked = new Array(columns).fill(0);
        for (let index = 0; index < cells.made; ++index) {
            const cell = cells.itemAt(index);
            if (cell)
                asked[index % columns] = Math.max(asked[index % columns], cell.implicitWidth);
        }
        const total = asked.reduce((sum, width) => sum + width, 0);
        if (asked.some(width => width <= 0))
            return asked.map(() => available / columns);
        const shares = total <= available ? asked : asked.map(width => width * Math.pow(available / total, width / total));
        const sum = shares.reduce((sum, share) => sum + share, 0);
        return shares.map(share => available * share / sum);
    }

    function cellWidth(index) {
        return columnWidths[index % columns] ?? 0;
    }

    function rowHeight(index) {
        return rowMaximum(index, "implicitHeight");
    }

    // The largest of a property among the cells of a cell's row.
    function rowMaximum(index, property) {
        const first = index - index % columns;
        let largest = 0;
        for (let other = first; other < Math.min(first + columns, cells.made); ++other) {
            const cell = cells.itemAt(other);
            if (cell)
                largest = Math.max(largest, cell[property]);
        }
        return largest;
    }

    columnSpacing: 14
    rowSpacing: 14
    columns: Math.max(1, Math.min(cells.count,
                                  Math.floor((width + columnSpacing) / (minimumColumnWidth + columnSpacing))))
}
