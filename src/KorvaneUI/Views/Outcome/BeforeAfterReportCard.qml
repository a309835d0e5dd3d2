import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last cleanup was asked to free, what it did, and what is still to come; one sentence for a
// screen reader.
PanelCard {
    id: card

    required property DashboardPresenter presenter
    property BeforeAfterReportPresenter report: PagePresenters.beforeAfterReport(presenter)
    readonly property color outcomeColor: card.report.outcomeTint === "safe" ? Theme.palette.safe : Theme.palette.caution

    readonly property var tiles: [
        {label: card.report.expectedLabel, symbol: "target", tint: Theme.palette.accent, figure: card.report.expectedText},
        {label: card.report.doneLabel, symbol: card.report.doneSymbol, tint: card.outcomeColor, figure: card.report.doneText},
        {label: card.report.pendingLabel, symbol: "minus.circle.fill",
         tint: card.report.pendingTint === "ink3" ? Theme.palette.ink3 : Theme.palette.caution, figure: card.report.pendingText}
    ]

    visible: card.report.hasReport
    title: Copy.current.beforeAfterReportTitle()
    symbol: "arrow.left.arrow.right.circle.fill"
    tint: Theme.palette.accent

    ColumnLayout {
        id: reportBody
        spacing: 12
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: card.report.accessibilitySummary

        // In a row while the three fit, stacked otherwise.
        Grid {
            id: tileGrid
            readonly property real available: card.width - 2 * card.padding
            readonly property bool fits: available >= 3 * 150 + 2 * 10
            readonly property real tileWidth: fits ? (available - 2 * columnSpacing) / 3 : available
            columns: fits ? 3 : 1
            columnSpacing: 10
            rowSpacing: 8
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            Repeater {
                model: card.tiles
                BeforeAfterMetricTile {
                    required property var modelData
                    width: tileGrid.tileWidth
                    label: modelData.label
                    symbol: modelData.symbol
                    tint: modelData.tint
                    figure: modelData.figure
                    Accessible.ignored: true
                }
            }
        }
        KProgressBar {
            value: card.report.outcomeRatio
            tint: card.outcomeColor
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        KText {
            text: card.report.explanation
            size: 13
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
