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
    // It takes the keyboard after a restore, and is read as it stands.
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: history.lastRestoreFigure + " " + history.lastRestoreCaption
    Accessible.focusable: true

    ReportMetricTile {
        figure: card.history.lastRestoreFigure
        caption: card.history.lastRestoreCaption
        Layout.fillWidth: true
    }
}
