import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last cleanup moved or removed, as one figure and one line of counts.
PanelCard {
    id: card

    required property DashboardPresenter presenter
    property BeforeAfterReportPresenter report: PagePresenters.beforeAfterReport(presenter)

    visible: card.report.hasLastCleanup
    title: card.report.lastCleanupTitle
    symbol: "chart.pie.fill"
    tint: Theme.palette.accent

    ReportMetricTile {
        figure: card.report.lastCleanupFigure
        caption: card.report.lastCleanupCaption
        Layout.fillWidth: true
    }
}
