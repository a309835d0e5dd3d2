import QtQuick
import QtQuick.Layouts

// A Column as tall as its shown parts and the spacing between them, reckoned in the pass that gives the parts
// their heights. A Column takes its own height only once it has placed them, a pass later; a layout or a card
// that waits on that height arranges again.
Column {
    id: column

    readonly property real reckonedHeight: {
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
