import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design

// A row of exclusive choices, each a Tab stop.
Rectangle {
    id: picker

    /// Each with `title`.
    required property var options
    required property int currentIndex
    property string accessibleName
    property string accessibleDescription

    signal chosen(int index)

    implicitHeight: row.implicitHeight + 6
    opacity: enabled ? 1 : 0.48
    radius: 10
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    // A positioner holds the segments: a change of language replaces them, and a layout can still be arranging
    // one that the repeater has just destroyed.
    Row {
        id: row
        // What the segments' titles ask for together: each takes its share of the width in proportion.
        readonly property real askedWidth: {
            let width = 0;
            for (let index = 0; index < segments.made; ++index) {
                const segment = segments.itemAt(index);
                width += segment ? segment.implicitWidth : 0;
            }
            return width;
        }
        anchors.fill: parent
        anchors.margins: 3
        spacing: 3
        Repeater {
            id: segments
            // The items made so far: in a page read in the background they come after the count.
            property int made: 0
            onItemAdded: ++made
            onItemRemoved: --made
            model: picker.options
            delegate: T.AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool current: index === picker.currentIndex

                text: modelData.title
                checkable: true
                checked: current
                implicitHeight: label.implicitHeight + 12
                implicitWidth: label.implicitWidth + 16
                focusPolicy: Qt.StrongFocus
                // Each as wide as its title asks, and the rest shared out.
                width: row.askedWidth > 0
                       ? implicitWidth * (row.width - (segments.count - 1) * row.spacing) / row.askedWidth : 0
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checked: current
                Accessible.description: picker.accessibleDescription
                Accessible.onPressAction: picker.chosen(index)
                // A screen reader toggles a checkable control: that chooses it too.
                Accessible.onToggleAction: picker.chosen(index)
                Keys.onReturnPressed: picker.chosen(index)
                onClicked: picker.chosen(index)

                background: Rectangle {
                    radius: 8
                    color: segment.current ? Theme.palette.elevated1 : "transparent"
                    border.width: segment.current ? 1 : 0
                    border.color: Theme.palette.line
                    FocusRing { target: segment; radius_: 8 }
                }
                contentItem: KText {
                    id: label
                    text: segment.modelData.title
                    size: 12
                    weight: segment.current ? Font.DemiBold : Font.Normal
                    color: segment.current ? Theme.palette.ink : Theme.palette.ink3
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
