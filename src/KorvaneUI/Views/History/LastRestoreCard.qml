import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last restore put back, and what it could not.
PanelCard {
    id: card

    required property RestoreHistoryPresenter history

    title: Copy.current.lastRestoreTitle()
    symbol: "chart.pie.fill"

    ReportMetricTile {
        figure: card.history.lastRestoreFigure
        caption: card.history.lastRestoreCaption
        Layout.fillWidth: true
    }
}
