import QtQml
import QtQuick

// Where the keyboard goes back to when a menu or a dialog closes: the control that had it before, or, once that
// is gone or disabled, its nearest neighbour that can still take it. Nothing is done when the focus has moved
// on meanwhile, as to a page that the choice led to.
QtObject {
    id: giver

    property Item opener: null
    // The opener's neighbours in the Tab order, kept in case it goes.
    property Item before: null
    property Item after: null
    property Window window: null

    function usable(item) {
        return item !== null && item.visible && item.enabled && item.Window.window === window;
    }

    // `from` is the control that opened the popup, where it is known; else the one that has the focus.
    function remember(inWindow, from) {
        window = inWindow;
        opener = from ? from : (window ? window.activeFocusItem : null);
        before = opener ? opener.nextItemInFocusChain(false) : null;
        after = opener ? opener.nextItemInFocusChain(true) : null;
    }

    function centre(item) {
        return item.mapToItem(null, item.width / 2, item.height / 2);
    }

    function nearest(candidates, from) {
        let best = null;
        let bestDistance = Infinity;
        for (const item of candidates) {
            if (!usable(item))
                continue;
            const place = centre(item);
            const distance = from ? Math.hypot(place.x - from.x, place.y - from.y) : 0;
            if (distance < bestDistance) {
                best = item;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Called once the popup has closed.
    function giveBack() {
        const focused = window ? window.activeFocusItem : null;
        // A control that took the focus since, outside the popup, keeps it.
        const movedOn = focused !== null && focused !== window.contentItem && focused !== opener
                        && focused.activeFocusOnTab;
        let target = null;
        if (!movedOn) {
            if (usable(opener)) {
                target = opener;
            } else {
                const from = opener ? centre(opener) : null;
                const candidates = [before, after];
                if (opener)
                    candidates.push(opener.nextItemInFocusChain(false), opener.nextItemInFocusChain(true));
                target = nearest(candidates, from);
            }
        }
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason);
        opener = null;
        before = null;
        after = null;
    }
}
