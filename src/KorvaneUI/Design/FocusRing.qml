import QtQuick
import Korvane.Design

// Shown around a control while the keyboard has its focus. Place it in the control's background.
Rectangle {
    property Item target
    property real radius_: 14

    anchors.fill: parent
    anchors.margins: -3
    radius: radius_ + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.accent
    visible: target !== null && target.visualFocus === true
}
