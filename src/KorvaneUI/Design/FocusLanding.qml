import QtQuick

// Where the keyboard's focus goes when a page, or a state of a page, appears: to `target`, where the work goes
// on, while it is in view as the page stands, else to the first control in view inside `scope`. A landing
// never scrolls: a control out of view would take the page with it, away from its top, or undo a wheel that
// the user turned while the page was still coming. A page made in the background has its controls a little
// later, so this waits for them; and never takes the focus from an open menu or dialog, which gives it back
// itself.
Item {
    id: landing

    // An item, or a function that finds it: a list's row is made later than its page.
    property var target: null
    property Item scope: parent
    // A list's first row, say, comes a few frames after its page.
    property bool waitsForTarget: !!target
    // A control that keeps the focus when this lands: a menu's button, which the menu gives it back to.
    property Item keeps: null
    // What this last gave the focus to: an outcome that is no Tab stop still has it.
    property Item landed: null
    property bool onlyIfLost: false
    // The outcome of what the user just did: the page is moved to show it, as the window's `FocusInView` does
    // for any control that takes the focus, since an outcome out of view would go unseen.
    property bool revealsTarget: false
    property var lostAt: null
    property int attempts: 0

    visible: false

    // The part of the window that holds an item: the popups' overlay is another part than the pages.
    function part(item) {
        const root = landing.Window.window ? landing.Window.window.contentItem : null;
        let above = item;
        while (above && above.parent && above.parent !== root)
            above = above.parent;
        return above;
    }

    // Whether a menu or a dialog holds the item. Kept from the control templates, which the window's first
    // frame does without.
    function inPopup(item) {
        return !!item && item !== landing.Window.window.contentItem && part(item) !== part(landing);
    }

    function inside(item) {
        for (let above = item; above; above = above.parent)
            if (above === landing.scope)
                return true;
        return false;
    }

    // Room that the window's `FocusInView` keeps around a control that it brings into view.
    readonly property real viewMargin: 12

    // Whether the item shows whole, or its top where it is taller than the area, in every area that scrolls
    // around it: with the room of `margin`, whether the window's `FocusInView` would leave every area where
    // it stands.
    function inView(item, margin) {
        if (margin === undefined)
            margin = viewMargin;
        for (let above = item.parent; above; above = above.parent) {
            if (!(above instanceof Flickable))
                continue;
            const place = item.mapToItem(above, 0, 0);
            const room = Math.max(0, above.height - 2 * margin);
            let shift = 0;
            if (place.y - margin < 0 || item.height > room)
                shift = place.y - margin;
            else if (place.y + item.height + margin > above.height)
                shift = place.y + item.height + margin - above.height;
            const lowest = above.originY - above.topMargin;
            const highest = Math.max(lowest, above.originY + above.contentHeight + above.bottomMargin - above.height);
            if (Math.abs(Math.max(lowest, Math.min(highest, above.contentY + shift)) - above.contentY) > 0.5)
                return false;
        }
        return true;
    }

    function chainStart() {
        if (!scope)
            return null;
        const next = scope.nextItemInFocusChain(true);
        return next && inside(next) ? next : null;
    }

    // The first control of the scope in the focus chain that is in view, if any is; else the first that shows
    // whole without the room around it (the landing keeps the page where it stands), so that a screen reader
    // still hears a control where a short window cuts every one at its edge.
    function firstControl() {
        for (const margin of [viewMargin, 0]) {
            const first = chainStart();
            let item = first;
            for (let walked = 0; item && inside(item) && walked < 500; ++walked) {
                if (usable(item) && inView(item, margin))
                    return item;
                item = item.nextItemInFocusChain(true);
                if (item === first)
                    break;
            }
        }
        return null;
    }

    // The sizes that decide what is in view: a landing waits until they hold from one try to the next, as a
    // window that is still sizing itself or a page whose parts are still coming moves its controls.
    function shape() {
        let text = `${landing.Window.window.width}x${landing.Window.window.height} ${scope.width}x${scope.height}`;
        const visit = item => {
            if (item instanceof Flickable) {
                text += ` ${item.contentHeight}`;
                return;
            }
            for (let index = 0; index < item.children.length; ++index)
                visit(item.children[index]);
        };
        visit(scope);
        return text;
    }
    property string shapeBefore: ""
    property Item focusAtStart: null

    // The page's areas that scroll, outside any list within them, back at their tops: a page that comes again
    // opens where it begins.
    function toTop() {
        const visit = item => {
            if (item instanceof Flickable && !(item instanceof ListView)) {
                item.contentY = item.originY - item.topMargin;
                return;
            }
            for (let index = 0; index < item.children.length; ++index)
                visit(item.children[index]);
        };
        if (scope)
            visit(scope);
    }

    // The control of the scope nearest to a point of the window, of those in view: a control that went from
    // under the focus moves the page no more than a landing does.
    function nearestControl(point) {
        let best = null;
        let bestDistance = Infinity;
        const first = chainStart();
        let item = first;
        for (let walked = 0; item && inside(item) && walked < 500; ++walked) {
            const centre = item.mapToItem(null, item.width / 2, item.height / 2);
            const distance = Math.hypot(centre.x - point.x, centre.y - point.y);
            if (distance < bestDistance && usable(item) && inView(item)) {
                best = item;
                bestDistance = distance;
            }
            item = item.nextItemInFocusChain(true);
            if (item === first)
                break;
        }
        return best;
    }

    function usable(item) {
        return !!item && item.visible && item.enabled;
    }

    // Nothing that a user can act on has the focus: the window, or the list or scope that kept it when the
    // control inside went. A list that holds the place of its focused row, which the wheel took out of view,
    // has not lost it: the keys go on from that row.
    function lost(item) {
        return item === null || item === landing.Window.window.contentItem
               || (!item.activeFocusOnTab && item !== landed
                   && !(typeof item.keepsFocusPlace === "function" && item.keepsFocusPlace()));
    }

    // The target while it can take the focus; the first control once it has had its time to come.
    function tryLanding(fallBack) {
        // Nothing can be in view before the window shows and the page has its size.
        if (!scope || !scope.visible || scope.width <= 0 || scope.height <= 0 || !landing.Window.window
                || !landing.Window.window.visible)
            return false;
        const focused = landing.Window.activeFocusItem;
        // Something else found the focus a home meanwhile.
        if ((onlyIfLost && !lost(focused)) || (keeps !== null && focused === keeps))
            return true;
        if (inPopup(focused))
            return false;
        let wanted = null;
        if (onlyIfLost && lostAt) {
            wanted = nearestControl(lostAt) || (chainStart() ? scope : null);
        } else {
            // The user, or the page itself, has put the focus on a control meanwhile.
            if (focused !== focusAtStart && focused !== landed && !lost(focused))
                return true;
            const now = shape();
            const settled = now === shapeBefore;
            shapeBefore = now;
            if (!settled)
                return false;
            const found = typeof target === "function" ? target() : target;
            if (usable(found) && (revealsTarget || inView(found)))
                wanted = found;
            else if (fallBack || usable(found))
                // Where no control shows as the page stands, the page itself holds the focus, and Tab goes on
                // from its top.
                wanted = firstControl() || (chainStart() ? scope : null);
        }
        if (!wanted)
            return false;
        landed = wanted;
        if (revealsTarget && wanted === (typeof target === "function" ? target() : target)) {
            wanted.forceActiveFocus(Qt.TabFocusReason);
            return true;
        }
        // A landing never moves a page: where the control shows whole only without the room that the
        // window's `FocusInView` keeps around it, the areas stay where they stood.
        const kept = [];
        for (let above = wanted.parent; above; above = above.parent)
            if (above instanceof Flickable)
                kept.push({ area: above, x: above.contentX, y: above.contentY });
        wanted.forceActiveFocus(Qt.TabFocusReason);
        // Only an area that moved is put back: setting a position stops the area, and a page that a wheel
        // turned as it came would stand still at once.
        for (const entry of kept) {
            if (entry.area.contentX !== entry.x)
                entry.area.contentX = entry.x;
            if (entry.area.contentY !== entry.y)
                entry.area.contentY = entry.y;
        }
        return true;
    }

    // With `at`, where the control that had the focus was, and only while nothing has it: its nearest
    // neighbour takes it.
    function land(at) {
        if (!scope)
            return;
        onlyIfLost = at !== undefined;
        lostAt = at === undefined ? null : at;
        attempts = 0;
        shapeBefore = "";
        focusAtStart = landing.Window.activeFocusItem;
        retry.restart();
    }
    Timer {
        id: retry
        interval: 40
        repeat: true
        onTriggered: {
            ++landing.attempts;
            if (landing.tryLanding(!landing.waitsForTarget || landing.attempts > 25) || landing.attempts > 75)
                stop();
        }
    }

    Component.onCompleted: land()
}
