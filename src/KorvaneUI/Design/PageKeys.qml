import QtQuick

// PageUp, PageDown, Home and End scroll the page, as on every other desktop page: handed the keys that the
// focused control leaves, it moves the innermost area that scrolls around that control inside `area`, else
// the first that scrolls in `area`. A focused control that the page leaves behind hands the focus to one
// that the page brings, so that the keys go on from where the eye is and a reader hears where it went. One
// of these serves a window.
Item {
    id: keys

    property Item area: parent

    visible: false

    function movable(item) {
        return item instanceof Flickable && item.visible && item.contentHeight > item.height + 0.5;
    }

    function inside(item) {
        return within(item, area);
    }

    function firstMovable(item) {
        if (!item.visible)
            return null;
        if (movable(item))
            return item;
        for (let index = 0; index < item.children.length; ++index) {
            const found = firstMovable(item.children[index]);
            if (found)
                return found;
        }
        return null;
    }

    function page() {
        const focused = keys.Window.activeFocusItem;
        if (focused && area && inside(focused))
            for (let above = focused; above && above !== area.parent; above = above.parent)
                if (movable(above))
                    return above;
        return area ? firstMovable(area) : null;
    }

    function within(item, outer) {
        for (let above = item; above; above = above.parent)
            if (above === outer)
                return true;
        return false;
    }

    // The band of `flickable` that `item` takes, in the flickable's own frame.
    function band(flickable, item) {
        const top = item.mapToItem(flickable, 0, 0).y;
        return { top: top, bottom: top + item.height };
    }

    // Whether all of `item` shows in every area that scrolls around it.
    function shows(item) {
        for (let above = item.parent; above; above = above.parent) {
            if (!(above instanceof Flickable))
                continue;
            const place = band(above, item);
            if (place.top < -0.5 || place.bottom > above.height + 0.5)
                return false;
        }
        return true;
    }

    // The controls that Tab reaches inside `flickable`, from the focus on.
    function controlsIn(flickable, from) {
        const found = [];
        let item = from;
        for (let guard = 0; guard < 5000; ++guard) {
            item = item.nextItemInFocusChain(true);
            if (!item || item === from)
                break;
            if (item.visible && item.enabled && item.activeFocusOnTab && item.width > 0 && item.height > 0
                    && within(item, flickable))
                found.push(item);
        }
        return found;
    }

    // A text field or a combo box takes these keys for itself: landed on, it would end the page's moves.
    function keepsKeys(item) {
        return item.cursorPosition !== undefined || (item.popup !== undefined && item.currentIndex !== undefined);
    }

    // After the page moved away from the focused control: the topmost control that shows (for End the
    // lowest), one that leaves the keys to the page first, else the nearest on the way the page moved, else
    // the nearest back, else the page.
    function follow(flickable, key) {
        const focused = keys.Window.activeFocusItem;
        if (!focused || focused === flickable || !within(focused, flickable) || shows(focused))
            return;
        const down = key === Qt.Key_PageDown || key === Qt.Key_End;
        const controls = controlsIn(flickable, focused).map(item => ({ item: item, place: band(flickable, item) }));
        controls.sort((a, b) => a.place.top - b.place.top);
        const shown = controls.filter(entry => shows(entry.item));
        const leaving = shown.filter(entry => !keepsKeys(entry.item));
        const inView = leaving.length > 0 ? leaving : shown;
        let next = null;
        if (inView.length > 0) {
            next = key === Qt.Key_End ? inView[inView.length - 1] : inView[0];
        } else {
            const below = controls.filter(entry => entry.place.top >= 0);
            const above = controls.filter(entry => entry.place.top < 0);
            const onward = down ? below[0] : above[above.length - 1];
            next = onward || (down ? above[above.length - 1] : below[0]) || null;
        }
        // A page whose one control was left behind holds the focus itself, as a page that opens with no
        // control in view does, and Tab goes on from its top.
        (next ? next.item : flickable).forceActiveFocus(Qt.OtherFocusReason);
    }

    // Whether the key was one of these and so taken.
    function handle(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false;
        if (![Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Home, Qt.Key_End].includes(event.key))
            return false;
        const flickable = page();
        if (!flickable)
            return false;
        const top = flickable.originY - flickable.topMargin;
        const bottom = Math.max(top, flickable.originY + flickable.contentHeight + flickable.bottomMargin
                                     - flickable.height);
        // A page less a little, so that a line of the last one stays in sight.
        const step = Math.max(40, flickable.height - 48);
        let y = flickable.contentY;
        switch (event.key) {
        case Qt.Key_PageUp: y -= step; break;
        case Qt.Key_PageDown: y += step; break;
        case Qt.Key_Home: y = top; break;
        case Qt.Key_End: y = bottom; break;
        }
        flickable.cancelFlick();
        flickable.contentY = Math.max(top, Math.min(bottom, y));
        follow(flickable, event.key);
        return true;
    }
}
