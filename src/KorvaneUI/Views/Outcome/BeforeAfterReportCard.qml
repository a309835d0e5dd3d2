import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last cleanup was asked to free, what it did, and what is still to come; one sentence for a
// screen reader.
PanelCard {
    id: card

    required property DashboardPresenter presenter
    readonly property BeforeAfterReportPresenter report: OnboardingPresenters.beforeAfterReport(presenter)
    readonly property color outcomeColor: card.report.outcomeTint === "safe" ? Theme.palette.safe : Theme.palette.caution

    visible: card.report.hasReport
    title: Copy.current.beforeAfterReportTitle()
    symbol: "arrow.left.arrow.right.circle.fill"
    tint: Theme.palette.accent

    ColumnLayout {
        id: content
        spacing: 12
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: card.report.accessibilitySummary

        // In a row while the three fit, stacked otherwise.
        GridLayout {
            readonly property bool fits: width >= 3 * 150 + 2 * 10
            Layout.fillWidth: true
            columns: fits ? 3 : 1
            columnSpacing: 10
            rowSpacing: 8
            BeforeAfterMetricTile {
                label: card.report.expectedLabel
                symbol: "target"
                tint: Theme.palette.accent
                figure: card.report.expectedText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Accessible.ignored: true
            }
            BeforeAfterMetricTile {
                label: card.report.doneLabel
                symbol: card.report.doneSymbol
                tint: card.outcomeColor
                figure: card.report.doneText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Accessible.ignored: true
            }
            BeforeAfterMetricTile {
                label: card.report.pendingLabel
                symbol: "minus.circle.fill"
                tint: card.report.pendingTint === "ink3" ? Theme.palette.ink3 : Theme.palette.caution
                figure: card.report.pendingText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Accessible.ignored: true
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
