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
    radius: 10
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 3
        spacing: 3
        Repeater {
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
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checked: current
                Accessible.description: picker.accessibleDescription
                Accessible.onPressAction: picker.chosen(index)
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
