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

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: equalColumns.width
        columns: equalColumns.columns
        columnSpacing: equalColumns.columnSpacing
        rowSpacing: equalColumns.rowSpacing
    }
}
