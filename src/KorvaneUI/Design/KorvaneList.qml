import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// A lazy list: only the rows near the viewport exist, and Tab, Shift+Tab, Up, Down, Home, End, PageUp and
// PageDown reach each of them, however many there are (see `RowKeys`). Inside a page that scrolls, it takes the wheel only while
// the page stands: a page moved by the wheel goes on over it, rather than stopping as the list comes under the
// pointer; and the list, once at its end, hands the wheel on to the page.
ListView {
    id: list

    // The page around the list, if it scrolls.
    readonly property Flickable page: {
        for (let item = list.parent; item; item = item.parent)
            if (item instanceof Flickable)
                return item;
        return null;
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    // The keys move the focus from row to row, and the view with it; the list's own key navigation would move
    // only its current index, which no control follows.
    keyNavigationEnabled: false
    // Its rows' controls take the focus; the list itself has nothing to do with it.
    activeFocusOnTab: false
    // A list that does not take the wheel leaves it to the page under it.
    interactive: !(list.page && list.page.moving && !list.moving)
    T.ScrollBar.vertical: KScrollBar {}

    // The focus on the list itself stands for a row that scrolled away with it, not for a focus that was lost.
    function keepsFocusPlace() { return rowKeys.holdsPlace(); }

    RowKeys { id: rowKeys; view: list }
}
