import QtQuick

// Brings the control that takes the keyboard's focus into view, in every area that scrolls around it, the
// innermost first. One of these serves a whole window.
Item {
    id: keeper

    // Room kept around the control, so that its focus ring shows too.
    property real margin: 12
    readonly property Item focusedItem: Window.activeFocusItem

    visible: false

    function revealIn(area, item) {
        // An area that has no height yet, as a window that is still sizing itself, shows nothing to move to.
        if (area.height <= 0)
            return;
        const place = item.mapToItem(area, 0, 0);
        // A control taller than the area shows its top.
        const room = Math.max(0, area.height - 2 * margin);
        let shift = 0;
        if (place.y - margin < 0 || item.height > room)
            shift = place.y - margin;
        else if (place.y + item.height + margin > area.height)
            shift = place.y + item.height + margin - area.height;
        if (shift !== 0) {
            const lowest = area.originY - area.topMargin;
            const highest = Math.max(lowest, area.originY + area.contentHeight + area.bottomMargin - area.height);
            area.contentY = Math.max(lowest, Math.min(highest, area.contentY + shift));
        }
        if (area.contentWidth > area.width) {
            let across = 0;
            if (place.x - margin < 0)
                across = place.x - margin;
            else if (place.x + item.width + margin > area.width)
                across = place.x + item.width + margin - area.width;
            const leftmost = area.originX - area.leftMargin;
            const rightmost = Math.max(leftmost, area.originX + area.contentWidth + area.rightMargin - area.width);
            area.contentX = Math.max(leftmost, Math.min(rightmost, area.contentX + across));
        }
    }

    // Where each area was left, so that the second look leaves alone an area that the user has moved since.
    property var placed: []

    function reveal(again) {
        const item = focusedItem;
        if (!item || !item.visible || item.width <= 0 || item.height <= 0)
            return;
        const left = [];
        for (let above = item.parent; above; above = above.parent) {
            if (!(above instanceof Flickable) || !above.visible)
                continue;
            const before = placed.find(entry => entry.area === above);
            if (again && before && (before.x !== above.contentX || before.y !== above.contentY))
                continue;
            revealIn(above, item);
            left.push({ area: above, x: above.contentX, y: above.contentY });
        }
        placed = left;
    }

    onFocusedItemChanged: {
        reveal(false);
        // Once more when the page has settled: a page that just came, or a popover that is still sizing
        // itself, places its controls a little later.
        settle.restart();
    }
    Timer {
        id: settle
        interval: 150
        onTriggered: keeper.reveal(true)
    }
}
