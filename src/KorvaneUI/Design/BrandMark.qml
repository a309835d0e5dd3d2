import QtQuick
import Korvane.Design

// The application's mark: a gradient tile with a white plus.
Item {
    implicitWidth: 42
    implicitHeight: 42
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: 15
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.18)
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0.0; color: Qt.rgba(125 / 255, 237 / 255, 182 / 255, 1) }
            GradientStop { position: 0.33; color: Qt.rgba(61 / 255, 214 / 255, 140 / 255, 1) }
            GradientStop { position: 0.66; color: Qt.rgba(53 / 255, 151 / 255, 239 / 255, 1) }
            GradientStop { position: 1.0; color: Qt.rgba(31 / 255, 76 / 255, 168 / 255, 1) }
        }
    }
    Rectangle {
        width: 17; height: 17; radius: 8.5
        color: Qt.rgba(1, 1, 1, 0.1)
        x: parent.width / 2 - 8.5 - 7
        y: parent.height / 2 - 8.5 - 10
    }
    Rectangle { anchors.centerIn: parent; width: 24; height: 9.5; radius: 4.5; color: "#ffffff" }
    Rectangle { anchors.centerIn: parent; width: 9.5; height: 24; radius: 4.5; color: "#f4fbf8" }
}
