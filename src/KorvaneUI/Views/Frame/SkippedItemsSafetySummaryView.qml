import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// How many skipped items fall under each sort of reason. Nothing at all when none was skipped.
Rectangle {
    id: view

    /// As `DashboardPresenter.skippedItemsSafetySummary` makes it.
    property var summary: ({ totalCount: 0, title: "", note: "", buckets: [] })

    visible: summary.totalCount > 0
    implicitHeight: visible ? column.implicitHeight + 24 : 0
    radius: 14
    color: Theme.palette.elevated2
    Accessible.role: Accessible.Grouping
    Accessible.name: summary.title

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            // A heading wraps rather than lose its words.
            KText {
                text: view.summary.title
                size: 13.5
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            KText {
                text: view.summary.note
                size: 11.8
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
        // A positioner holds the buckets: each scan replaces them, and a layout can still be arranging one that
        // the repeater has just destroyed. Fewer buckets than columns share the whole width.
        EqualColumns {
            id: buckets
            // From the card's width, not the layout's that holds the grid.
            columns: Math.max(1, Math.min(bucketRepeater.count, Math.floor((view.width - 2 * 12 + 8) / (146 + 8))))
            columnSpacing: 8
            rowSpacing: 8
            Layout.fillWidth: true

            Repeater {
                id: bucketRepeater
                model: view.summary.buckets
                delegate: Rectangle {
                    required property var modelData
                    width: buckets.cellWidth
                    implicitHeight: Math.max(86, cell.implicitHeight + 16)
                    radius: 12
                    color: Theme.palette.elevated3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.title + ", " + modelData.count + ". " + modelData.explanation

                    ColumnLayout {
                        id: cell
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 8
                        spacing: 4
                        RowLayout {
                            spacing: 6
                            Layout.fillWidth: true
                            KText {
                                text: modelData.title
                                size: 11.4
                                weight: Font.DemiBold
                                wrapMode: Text.Wrap
                                elide: Text.ElideNone
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignBaseline
                            }
                            KText {
                                text: modelData.count
                                size: 10.5
                                weight: Font.Medium
                                mono: true
                                color: Theme.palette.review
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.round(font.pixelSize * 0.8)
                                Layout.alignment: Qt.AlignBaseline
                                Layout.leftMargin: 4
                            }
                        }
                        KText {
                            text: modelData.explanation
                            size: 10.8
                            color: Theme.palette.ink3
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
