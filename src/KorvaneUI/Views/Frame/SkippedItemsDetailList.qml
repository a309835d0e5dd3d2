import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A few skipped items with their reasons, and a line that counts the rest.
ColumnLayout {
    id: list

    /// As `DashboardPresenter.skippedItemsDetail` makes it.
    property var detail: ({ rows: [], moreText: "" })

    spacing: 0

    // A positioner holds the rows: each scan replaces them, and a layout can still be arranging one that
    // the repeater has just destroyed.
    Column {
        id: rows
        visible: rowsRepeater.count > 0
        Layout.fillWidth: true
        Repeater {
            id: rowsRepeater
            model: list.detail.rows
            delegate: Item {
                required property var modelData
                width: rows.width
                implicitHeight: row.implicitHeight + 12

                ColumnLayout {
                    id: row
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    NameText {
                        name: modelData.path
                        size: 10.5
                        weight: Font.Medium
                        mono: true
                        color: Theme.palette.ink2
                        maximumLineCount: 1
                        elide: Text.ElideMiddle
                        Layout.fillWidth: true
                    }
                    // A reason names the folder that it failed on, however deep: it wraps, never cut.
                    KText {
                        text: modelData.reason
                        size: 11
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                Rectangle {
                    visible: modelData.rule
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.palette.lineSoft
                }
            }
        }
    }
    KText {
        visible: list.detail.moreText !== ""
        text: list.detail.moreText
        size: 10.5
        mono: true
        color: Theme.palette.ink4
        Layout.fillWidth: true
    }
}
