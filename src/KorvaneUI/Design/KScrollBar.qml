import QtQuick
import Korvane.Design
import QtQuick.Templates as T

T.ScrollBar {
    id: bar
    implicitWidth: 10
    padding: 2
    policy: T.ScrollBar.AsNeeded
    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: Theme.palette.lineStrong
        opacity: bar.active || bar.hovered ? 1 : 0.6
    }
}
