import QtQuick
import Korvane.Design
import Korvane.Views

// One bar per path node, as wide as its share of the candidates' bytes, one row per depth with each node
// directly below its parent.
Item {
    id: graph

    /// As `EvidencePresenter.flameGraphSegments` lists them.
    property var segments: []
    property int rows: 0

    implicitHeight: Math.max(38 * rows, 42)

    function tint(depth) {
        switch (depth % 4) {
        case 0: return Theme.palette.heatmapMid;
        case 1: return Theme.palette.accent;
        case 2: return Theme.palette.accentDeep;
        default: return Theme.palette.ink3;
        }
    }

    Repeater {
        model: graph.segments
        delegate: Item {
            id: segment
            required property var modelData
            readonly property real start: isFinite(modelData.start) && modelData.start >= 0 ? Math.min(modelData.start, 1) : 0
            readonly property real share: isFinite(modelData.width) ? Math.max(0, Math.min(modelData.width, Math.max(1 - start, 0))) : 0
            readonly property real slot: share * graph.width
            readonly property color tint: graph.tint(modelData.depth)
            // The deeper tints are dim on the dark ground: the labels take a lighter one.
            readonly property color labelTint: Theme.dark ? Qt.lighter(tint, 1.4) : tint

            x: start * graph.width
            y: Math.max(modelData.depth - 1, 0) * 38
            // Every bar stops up to 2 points short of its slot.
            width: Math.max(slot - Math.min(0.5 * slot, 2), 0)
            height: 34
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.label
            Accessible.description: modelData.accessibleValue

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Qt.rgba(segment.tint.r, segment.tint.g, segment.tint.b, segment.modelData.isOther ? 0.14 : 0.22)
                border.width: 1
                border.color: Qt.rgba(segment.tint.r, segment.tint.g, segment.tint.b, 0.72)
            }
            Column {
                visible: segment.width >= 58
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 7
                anchors.rightMargin: 7
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                // A folder's name, drawn as every name is.
                NameText {
                    width: parent.width
                    name: segment.modelData.label
                    size: 10.5
                    weight: Font.DemiBold
                    mono: true
                    color: segment.labelTint
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                KText {
                    visible: segment.width >= 96
                    width: parent.width
                    text: segment.modelData.sizeText
                    size: 9.5
                    weight: Font.Medium
                    mono: true
                    color: segment.labelTint
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
        }
    }
}
