import QtQuick
import Korvane.Design

// An indeterminate progress mark: an arc that turns.
Item {
    id: spinner

    implicitWidth: 32
    implicitHeight: 32
    Accessible.role: Accessible.ProgressBar

    Repeater {
        model: 8
        delegate: Rectangle {
            required property int index
            x: spinner.width / 2 - width / 2 + Math.cos(index * Math.PI / 4) * spinner.width * 0.36
            y: spinner.height / 2 - height / 2 + Math.sin(index * Math.PI / 4) * spinner.height * 0.36
            width: spinner.width * 0.16
            height: width
            radius: width / 2
            color: Theme.palette.accent
            opacity: 0.2 + 0.8 * ((index + 8 - turn.step) % 8) / 7
        }
    }
    Timer {
        id: turn
        property int step: 0
        interval: 100
        running: spinner.visible
        repeat: true
        onTriggered: step = (step + 1) % 8
    }
}
