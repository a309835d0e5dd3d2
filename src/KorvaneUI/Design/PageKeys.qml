import QtQuick

// PageUp, PageDown, Home and End scroll the page, as on every other desktop page: handed the keys that the
// focused control leaves, it moves the innermost area that scrolls around that control inside `area`, else
// the first that scrolls in `area`. One of these serves a window.
Item {
    id: keys

    property Item area: parent

    visible: false

    function movable(item) {
        return item instanceof Flickable && item.visible && item.contentHeight > item.height + 0.5;
    }

    function inside(item) {
        for (let above = item; above; above = above.parent)
            if (above === area)
                return true;
        return false;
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
        return true;
    }
}
