import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One sentence on where the storage stands, the access and review pills beside it, and the scan's status.
ColumnLayout {
    id: header

    required property HomePresenter home

    spacing: 6

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        HomeHeadlineText {
            title: header.home.headlineTitle
            subtitle: header.home.headlineSubtitle
            // It takes what the pills leave, however long the sentence.
            Layout.preferredWidth: 200
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
        }
        // Side by side while they fit, else stacked at the trailing edge. A positioner holds them: each scan
        // replaces them, and a layout can still be arranging one that the repeater has just destroyed.
        Grid {
            id: pills
            readonly property bool stacked: header.width < 620
            columns: stacked ? 1 : Math.max(1, pillRepeater.count)
            columnSpacing: 8
            rowSpacing: 6
            horizontalItemAlignment: Grid.AlignRight
            verticalItemAlignment: Grid.AlignVCenter
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            Repeater {
                id: pillRepeater
                model: header.home.statusPills
                delegate: Pill {
                    required property var modelData
                    text: modelData.text
                    kind: modelData.kind
                }
            }
        }
    }
    KText {
        text: header.home.statusLine
        size: 12
        color: Theme.palette.ink4
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
}
