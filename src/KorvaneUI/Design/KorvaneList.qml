import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// A lazy list: only the rows near the viewport exist.
ListView {
    id: list
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    keyNavigationEnabled: true
    activeFocusOnTab: true
    T.ScrollBar.vertical: KScrollBar {}
}
