import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The System Pulse: the processor, memory, thermal state and uptime, with a short history under each.
Glass {
    id: page

    required property DashboardPresenter presenter

    radius: 16
    level: 1

    SystemAnalysisPresenter {
        id: system
        dashboard: page.presenter
        kind: "system"
        polling: page.visible && page.Window.window !== null && page.Window.window.visible
                 && page.Window.window.visibility !== Window.Minimized
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

    ColumnLayout {
        id: content
        x: 20
        y: 20
        // Clear of the scroll bar, there or not: a width that followed whether the page scrolls would change the
        // height that decides it.
        width: flick.width - 40 - 14
        spacing: 14

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            KText { text: system.title; size: 19; weight: Font.Bold; Accessible.role: Accessible.Heading; Layout.fillWidth: true }
            Pill { text: Copy.current.text("확인 전용", "Review only") }
        }

        AdaptiveGrid {
            id: metricGrid
            minimumColumnWidth: 240
            cells: metricCards
            Layout.fillWidth: true
            Repeater {
                id: metricCards
                // The items made so far: in a page read in the background they come after the count.
                property int made: 0
                onItemAdded: ++made
                onItemRemoved: --made
                // By count: each sample then updates the cards that are there, which a screen reader hears as
                // values that change, not as new cards.
                readonly property var cards: system.cards
                model: cards.length
                ResourceMetricCard {
                    required property int index
                    card: metricCards.cards[index]
                    width: metricGrid.cellWidth(index)
                    headerBand: metricGrid.rowMaximum(index, "headerHeight")
                    height: Math.max(implicitHeight, metricGrid.rowHeight(index))
                }
            }
        }

        DetailDisclosureCard {
            title: Copy.current.text("메모리 상태 안내", "Memory Status Guidance")
            detailsTitle: Copy.current.text("열기", "Open details")
            symbol: "memorychip"
            tint: Theme.palette.heatmapMid
            Layout.fillWidth: true
            body: ColumnLayout {
                spacing: 10
                KText {
                    text: Copy.current.text("macOS는 캐시 메모리를 자동으로 관리합니다. 이 화면은 메모리를 직접 조작하거나 파일을 삭제하지 않고 상태와 지표만 보여줍니다.", "macOS automatically manages cached memory. Korvane does not purge memory or delete files from this view; it reports state and refreshes metrics only.")
                    size: 15
                    color: Theme.palette.ink3
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                KText {
                    text: Copy.current.text("시스템 탭이 열려 있는 동안 자동으로 갱신됩니다.", "Refreshes automatically while the System tab is selected.")
                    color: Theme.palette.ink4
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                KButton {
                    text: Copy.current.text("지표 다시 측정", "Refresh Metrics")
                    symbol: "arrow.clockwise"
                    onClicked: system.refreshSystemMetrics()
                }
            }
        }
    }
}
}
