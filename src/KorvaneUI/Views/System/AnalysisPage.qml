import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The CPU or the memory analysis tool: what it reads, four cards, and closed until asked, how to read them with
// the applications that may be asked to quit.
Glass {
    id: page

    required property DashboardPresenter presenter
    /// "cpu" or "memory"
    property string kind: "cpu"

    radius: 16
    level: 1

    SystemAnalysisPresenter {
        id: analysis
        dashboard: page.presenter
        kind: page.kind
        polling: page.visible && page.Window.window !== null && page.Window.window.visible
                 && page.Window.window.visibility !== Window.Minimized
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 20
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

        ColumnLayout {
            id: content
            // Clear of the scroll bar, there or not: a width that followed whether the page scrolls would change
            // the height that decides it.
            width: flick.width - 14
            spacing: 14

            PanelCard {
                id: descriptionCard
                title: analysis.title
                symbol: analysis.symbol
                tint: Theme.palette.heatmapMid
                Layout.fillWidth: true
                KText { text: analysis.descriptionText; size: 15; color: Theme.palette.ink3; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                WrappingFlow {
                    spacing: 8
                    givenWidth: content.width - 2 * descriptionCard.padding
                    Repeater {
                        id: pills
                        // By count, as the cards below: a status that changes rewords its pill in place.
                        readonly property var entries: analysis.pills
                        model: entries.length
                        Pill {
                            required property int index
                            text: pills.entries[index].text
                            kind: pills.entries[index].kind
                        }
                    }
                }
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
                    // By count: each sample then updates the cards that are there, which a screen reader hears
                    // as values that change, not as new cards.
                    readonly property var cards: analysis.cards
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
                title: Copy.current.text("해석·측정 방식·앱 종료 도구", "Interpretation, Method, and App Relief")
                detailsTitle: Copy.current.text("열기", "Open details")
                symbol: "line.3.horizontal.decrease.circle"
                tint: Theme.palette.heatmapMid
                Layout.fillWidth: true
                body: ColumnLayout {
                    spacing: 14
                    AdaptiveGrid {
                        id: interpretationGrid
                        minimumColumnWidth: 320
                        cells: interpretationCards
                        Layout.fillWidth: true
                        Repeater {
                            id: interpretationCards
                            // The items made so far: in a page read in the background they come after the count.
                            property int made: 0
                            onItemAdded: ++made
                            onItemRemoved: --made
                            readonly property var cards: analysis.interpretationCards
                            model: cards.length
                            AnalysisCard {
                                required property int index
                                card: interpretationCards.cards[index]
                                width: interpretationGrid.cellWidth(index)
                            }
                        }
                    }
                    ResourceReliefPanel { presenter: page.presenter; metric: page.kind; Layout.fillWidth: true }
                }
            }
        }
    }
}
