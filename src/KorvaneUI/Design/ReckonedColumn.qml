import QtQuick
import QtQuick.Layouts

// A Column as tall as its shown parts and the spacing between them, reckoned in the pass that gives the parts
// their heights. A Column takes its own height only once it has placed them, a pass later; a layout or a card
// that waits on that height arranges again.
Column {
    id: column

    // While the item is hidden, so are all its parts, as an ancestor hidden or moved to another parent leaves
    // them: the height is kept as it was, and a move between parents sends nothing round again.
    property real keptHeight: 0
    onReckonedHeightChanged: keptHeight = reckonedHeight
    readonly property real reckonedHeight: {
        if (!column.visible)
            return column.keptHeight;
        // Reckoned again once the column has placed its parts too, should a repeater put one in unannounced.
        if (column.implicitHeight < 0)
            return 0;
        let sum = 0;
        let shown = 0;
        for (let index = 0; index < column.children.length; ++index) {
            const part = column.children[index];
            // As the Column does: an invisible or empty part takes no place.
            if (!part.visible || part.width <= 0 || part.height <= 0)
                continue;
            sum += part.height;
            ++shown;
        }
        return column.topPadding + sum + Math.max(0, shown - 1) * column.spacing + column.bottomPadding;
    }

    height: reckonedHeight
    Layout.preferredHeight: reckonedHeight
}
