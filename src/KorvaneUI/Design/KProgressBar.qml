import QtQuick
import Korvane.Design

// A thin bar for a fraction from 0 to 1; any positive fraction shows at least 4 points.
Item {
    id: bar

    property real value: 0
    property color tint: Theme.palette.accent
    // Eases the fill to each new value; a screen reader hears the value itself, not each step between.
    property bool animated: false
    readonly property real shown: isNaN(value) || value < 0 ? 0 : Math.min(value, 1)

    // The range a screen reader reads the value against.
    readonly property real from: 0
    readonly property real to: 1

    implicitHeight: 8
    Accessible.role: Accessible.ProgressBar
    // A reader hears only a bar that is drawn. Its user gives the figure that it is heard with, the one drawn
    // beside it: a rounding of its own here would say another.
    Accessible.ignored: !visible

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.palette.elevated3 }
    Rectangle {
        id: fill
        property real fraction: bar.shown
        Behavior on fraction {
            enabled: bar.animated
            NumberAnimation { duration: 240; easing.type: Easing.InOutQuad }
        }
        visible: fraction > 0
        height: parent.height
        width: Math.max(parent.width * fraction, 4)
        radius: height / 2
        color: bar.tint
    }
}
