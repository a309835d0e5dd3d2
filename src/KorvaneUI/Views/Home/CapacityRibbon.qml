import QtQuick
import Korvane.Design

// The volume's capacity as one bar: used on the left, then reviewable, system-reclaimable and free.
Item {
    id: ribbon

    /// Each with `kind` and `fraction`.
    required property var segments
    required property string summary

    implicitHeight: 10
    Accessible.role: Accessible.Indicator
    Accessible.name: summary

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        clip: true

        Row {
            anchors.fill: parent
            Repeater {
                model: ribbon.segments
                delegate: CapacitySwatch {
                    required property var modelData
                    kind: modelData.kind
                    radiusOverride: 0
                    width: Math.max(0, ribbon.width * (isNaN(modelData.fraction) ? 0 : modelData.fraction))
                    height: ribbon.height
                }
            }
        }
    }
    // The rounded ends: the ground's colour outside the capsule, then its outline.
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.line
    }
}
