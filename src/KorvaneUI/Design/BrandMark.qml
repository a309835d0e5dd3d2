import QtQuick
import Korvane.Design

// The application's mark, glowing softly below: its installed icon, or a gradient tile with a white plus.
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
        id: brandIcon
        anchors.fill: parent
        visible: available
    }
    Item {
        anchors.fill: parent
        visible: !brandIcon.available

        DiagonalGradient {
            anchors.fill: parent
            radius: 15
            borderWidth: 1
            borderColor: Qt.rgba(1, 1, 1, 0.18)
            colors: [Qt.rgba(125 / 255, 237 / 255, 182 / 255, 1), Qt.rgba(61 / 255, 214 / 255, 140 / 255, 1),
                     Qt.rgba(53 / 255, 151 / 255, 239 / 255, 1), Qt.rgba(31 / 255, 76 / 255, 168 / 255, 1)]
        }
        Rectangle {
            width: 17; height: 17; radius: 8.5
            color: Qt.rgba(1, 1, 1, 0.1)
            x: parent.width / 2 - 8.5 - 7
            y: parent.height / 2 - 8.5 - 10
        }
        Repeater {
            model: [{ w: 24, h: 9.5, a: 0.24 }, { w: 9.5, h: 24, a: 0.22 }]
            delegate: Item {
                required property var modelData
                anchors.centerIn: parent
                width: modelData.w
                height: modelData.h
                SoftShadow {
                    x: -blur
                    y: -blur
                    width: parent.width + 2 * blur
                    height: parent.height + 2 * blur
                    radius: 4.5
                    blur: 7
                    offsetY: 4
                    color: Qt.rgba(16 / 255, 42 / 255, 96 / 255, modelData.a)
                }
                DiagonalGradient {
                    anchors.fill: parent
                    radius: 4.5
                    colors: ["#ffffff", Qt.rgba(244 / 255, 251 / 255, 248 / 255, 1)]
                }
            }
        }
    }
}
