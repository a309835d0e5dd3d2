import QtQuick
import Korvane.Design

// The application's mark, glowing softly below.
Item {
    implicitWidth: 42
    implicitHeight: 42
    Accessible.ignored: true

    SoftShadow {
        x: -blur
        y: -blur
        width: parent.width + 2 * blur
        height: parent.height + 2 * blur
        radius: 15
        blur: 12
        offsetY: 10
        color: Qt.rgba(61 / 255, 214 / 255, 140 / 255, 0.24)
    }
    // The icon theme's, when the desktop has one installed; else the drawing.
    BrandIcon {
        anchors.fill: parent
    }
}
