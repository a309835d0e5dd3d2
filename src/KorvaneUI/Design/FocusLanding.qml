import QtQuick
import QtQuick.Window

// Where the keyboard's focus goes when a page, or a state of a page, appears: to `target`, where the work goes
// on, else to the first control inside `scope`. A page made in the background has its controls a little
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

    function firstControl() {
        if (!scope)
            return null;
        const next = scope.nextItemInFocusChain(true);
        return next && inside(next) ? next : null;
    }

    // The control of the scope nearest to a point of the window.
    function nearestControl(point) {
        let best = null;
        let bestDistance = Infinity;
        const first = firstControl();
        let item = first;
        for (let walked = 0; item && inside(item) && walked < 500; ++walked) {
            const centre = item.mapToItem(null, item.width / 2, item.height / 2);
            const distance = Math.hypot(centre.x - point.x, centre.y - point.y);
            if (distance < bestDistance) {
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
    // control inside went.
    function lost(item) {
        return item === null || item === landing.Window.window.contentItem
               || (!item.activeFocusOnTab && item !== landed);
    }

    // The target while it can take the focus; the first control once it has had its time to come.
    function tryLanding(fallBack) {
        if (!scope || !scope.visible || !landing.Window.window)
            return false;
        const focused = landing.Window.activeFocusItem;
        // Something else found the focus a home meanwhile.
        if ((onlyIfLost && !lost(focused)) || (keeps !== null && focused === keeps))
            return true;
        if (inPopup(focused))
            return false;
        let wanted = null;
        if (onlyIfLost && lostAt) {
            wanted = nearestControl(lostAt);
        } else {
            const found = typeof target === "function" ? target() : target;
            wanted = usable(found) ? found : (fallBack ? firstControl() : null);
        }
        if (!wanted)
            return false;
        landed = wanted;
        wanted.forceActiveFocus(Qt.TabFocusReason);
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
