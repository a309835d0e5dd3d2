import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// Where the home keeps its space: the legend, the cleanup scan's candidates laid over the map, the treemap and
// one row per area. It deletes nothing; its one action is a new insight scan.
Item {
    id: page

    required property DashboardPresenter presenter
    readonly property StorageMapPagePresenter map: mapPresenter

    component MapCard: Rectangle {
        radius: 22
        color: Theme.palette.elevated2
        border.width: 1
        border.color: Theme.palette.lineSoft
    }

    StorageMapPagePresenter {
        id: mapPresenter
        dashboard: page.presenter
    }

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

        ColumnLayout {
            id: content
            x: 16
            y: 16
            // Clear of the scroll bar, there or not: a width that followed whether the list scrolls would change
            // the height that decides it.
            width: scroller.width - 32 - 8
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 6
                Layout.rightMargin: 6
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("크기순 저장 공간 히트맵", "Storage Heatmap by Size")
                        size: 20
                        weight: Font.Bold
                        Accessible.role: Accessible.Heading
                    }
                    KText {
                        Layout.fillWidth: true
                        text: Copy.current.text("홈 폴더의 주요 영역을 크기순으로 비교합니다. 사용자 승인 위치만 표시합니다.",
                                                "Compares major home-folder areas by size. Shows only user-approved locations.")
                        size: 13
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                    }
                }
                KButton {
                    id: scanAgain
                    text: Copy.current.scanAgainTitle()
                    symbol: "arrow.clockwise"
                    enabled: mapPresenter.canScanAgain
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: mapPresenter.scanAgain()
                    Accessible.description: mapPresenter.scanAgainHelp
                    KToolTip { visible: scanAgain.hovered && text !== ""; text: mapPresenter.scanAgainHelp }
                }
            }

            // The legend and the treemap's explanation.
            MapCard {
                visible: mapPresenter.hasContent
                Layout.fillWidth: true
                implicitHeight: legend.implicitHeight + 28
                StorageTreemapLegend {
                    id: legend
                    heatmap: mapPresenter.heatmap
                    x: 14
                    y: 14
                    width: parent.width - 28
                }
            }

            MapCard {
                visible: mapPresenter.hasContent
                Layout.fillWidth: true
                implicitHeight: overlay.implicitHeight + 28
                Accessible.role: Accessible.Grouping
                Accessible.name: Copy.current.text("안전 후보 오버레이", "Safe Candidate Overlay")
                CandidateOverlaySummary {
                    id: overlay
                    heatmap: mapPresenter.heatmap
                    x: 14
                    y: 14
                    width: parent.width - 28
                }
            }

            // The rows below are the same areas for the keyboard and screen readers.
            StorageTreemapView {
                visible: mapPresenter.hasContent
                cells: mapPresenter.heatmap.cells
                Layout.fillWidth: true
                Layout.preferredHeight: 360
                readable: false
                onSelected: index => mapPresenter.heatmap.revealCell(index)
            }

            // A positioner holds the rows: each scan replaces them, and a layout can still be arranging one that
            // the repeater has just destroyed.
            Column {
                id: heatmapRows
                // The same keys from row to row as in every list.
                RowKeys { view: heatmapRows }
                spacing: 12
                visible: heatmapRowsRepeater.count > 0
                Layout.fillWidth: true
                Repeater {
                    id: heatmapRowsRepeater
                    model: mapPresenter.hasContent ? mapPresenter.heatmap.rows : null
                    delegate: HeatmapRowView {
                        required property int index
                        width: heatmapRows.width
                        revealTitle: mapPresenter.heatmap.revealTitle
                        onRevealInFinder: mapPresenter.heatmap.revealRow(index)
                    }
                }
            }

            EmptyStateCard {
                visible: !mapPresenter.hasContent
                Layout.fillWidth: true
                Layout.minimumHeight: 320
                title: Copy.current.text("표시할 항목 없음", "No items to show")
                message: Copy.current.text("스캔 범위에 해당 항목이 없거나 접근 권한이 없어 건너뛰었습니다.",
                                           "No matching candidates were found or accessible in the scan scope.")
                symbol: "square.grid.3x3"
                role: "accent"
            }
        }
    }
}
