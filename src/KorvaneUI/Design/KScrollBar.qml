import QtQuick
import Korvane.Design
import QtQuick.Templates as T

T.ScrollBar {
    id: bar
    implicitWidth: 10
    padding: 2
    policy: T.ScrollBar.AsNeeded
    // A handle that fills its track scrolls nothing.
    visible: policy === T.ScrollBar.AlwaysOn || size < 1
    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        // Ink, not a line colour: a line colour all but vanishes on the dark surfaces.
        color: Theme.palette.ink4
        opacity: bar.active || bar.hovered ? 0.7 : 0.4
    }
}
