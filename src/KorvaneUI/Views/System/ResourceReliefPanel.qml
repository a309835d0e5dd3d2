import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The applications that may be asked to quit, by the page's share. It only ticks them and raises the
// confirmation; the request itself waits for that.
PanelCard {
    id: panel

    required property DashboardPresenter presenter
    /// "cpu" or "memory"
    property string metric: "cpu"

    ResourceReliefPresenter {
        id: relief
        dashboard: panel.presenter
        metric: panel.metric
    }

    title: relief.title
    symbol: "app.badge"
    tint: Theme.palette.heatmapMid
    nestedInGlass: true

    KText { text: relief.descriptionText; size: 14; color: Theme.palette.ink3; wrapMode: Text.WordWrap; Layout.fillWidth: true }

    ColumnLayout {
        visible: relief.canRequestQuitOtherApplications
        spacing: 8
        Layout.fillWidth: true
        KText {
            visible: rowRepeater.count === 0
            text: Copy.current.text("종료 요청을 보낼 수 있는 일반 앱이 없습니다.", "No regular app candidates are available for quit requests.")
            color: Theme.palette.ink4
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        // Positioners hold the repeated rows: each sample replaces them, and a layout can still be arranging
        // one that the repeater has just destroyed.
        Column {
            id: candidateRows
            spacing: 8
            Layout.fillWidth: true
            Repeater {
                id: rowRepeater
                model: relief.rows
                ReliefCandidateRow {
                    required property var modelData
                    width: candidateRows.width
                    row: modelData
                    tint: panel.metric === "memory" ? Theme.palette.safe : Theme.palette.heatmapMid
                    onSelectionRequested: relief.setSelected(modelData.id, !modelData.selected)
                }
            }
        }
    }
    RowLayout {
        visible: relief.canRequestQuitOtherApplications
        spacing: 10
        KButton {
            text: Copy.current.text("앱 목록 새로고침", "Refresh Apps")
            symbol: "arrow.clockwise"
            onClicked: relief.refresh()
        }
        KButton {
            text: relief.requestButtonTitle
            symbol: "power"
            destructive: true
            enabled: relief.canRequestQuit
            onClicked: relief.requestQuit()
        }
    }

    Rectangle {
        visible: !relief.canRequestQuitOtherApplications
        radius: 14
        color: Qt.rgba(Theme.palette.caution.r, Theme.palette.caution.g, Theme.palette.caution.b, 0.1)
        implicitHeight: notice.implicitHeight + 24
        Layout.fillWidth: true
        ColumnLayout {
            id: notice
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                LeadingSymbol { leads: sandboxNote; name: "lock.fill"; size: 13; color: Theme.palette.ink3 }
                KText {
                    id: sandboxNote
                    text: Copy.current.text("App Store 샌드박스 환경에서는 다른 앱에 종료 요청을 보낼 수 없습니다. Activity Monitor에서 직접 확인하거나 지표를 다시 측정하세요.", "In the App Store sandbox, Korvane cannot request other apps to quit directly. Use Activity Monitor or refresh metrics instead.")
                    weight: Font.DemiBold
                    color: Theme.palette.ink3
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                spacing: 10
                KButton {
                    text: Copy.current.text("Activity Monitor 열기", "Open Activity Monitor")
                    symbol: "gauge.with.dots.needle.67percent"
                    onClicked: relief.openActivityMonitor()
                }
                KButton {
                    text: Copy.current.text("앱 목록 새로고침", "Refresh Apps")
                    symbol: "arrow.clockwise"
                    onClicked: relief.refreshAppsAndMetrics()
                }
            }
        }
    }

    Column {
        id: resultRows
        visible: resultRepeater.count > 0
        spacing: 7
        Layout.fillWidth: true
        Repeater {
            id: resultRepeater
            model: relief.results
            RowLayout {
                required property var modelData
                spacing: 8
                width: resultRows.width
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.spokenMessage
                LeadingSymbol { leads: resultText; name: parent.modelData.symbol; size: 12.5; color: Theme.palette[parent.modelData.tint] }
                KText { id: resultText; text: parent.modelData.message; size: 12.5; color: Theme.palette[parent.modelData.tint]; wrapMode: Text.WordWrap; Layout.fillWidth: true; Accessible.ignored: true }
            }
        }
    }
}
