import QtQuick
import QtQuick.Layouts

// A Flow whose height is reckoned from its parts' sizes and the width it is given, in the pass that gives the
// width. A Flow takes its own height only once it has laid its parts out, a pass later; a layout that waits on
// that height arranges again, and at some widths the two go round each other until Qt gives up.
Flow {
    id: flow

    // The width to wrap to, from the card or page around the flow, never from a layout that holds it.
    property real givenWidth: 0

    readonly property real reckonedHeight: {
        let x = 0;
        let y = 0;
        let line = 0;
        for (let index = 0; index < flow.children.length; ++index) {
            const part = flow.children[index];
            // As the Flow does: an invisible or empty part takes no place.
            if (!part.visible || part.width <= 0 || part.height <= 0)
                continue;
            if (x > 0 && x + part.width > flow.givenWidth) {
                y += line + flow.spacing;
                x = 0;
                line = 0;
            }
            x += part.width + flow.spacing;
            line = Math.max(line, part.height);
        }
        return y + line;
    }

    width: givenWidth
    height: reckonedHeight
    // In a layout, as wide as the layout, which is the width given; its own width is never asked for, so that
    // the parts it holds do not widen what holds it.
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    Layout.minimumWidth: 0
    Layout.preferredHeight: reckonedHeight
}
