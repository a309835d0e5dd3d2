import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The active reminders, each with the dashboard page that reviews it. It only routes: nothing is cleaned or
// quit from here.
CardSurface {
    id: panel

    property var reminders: []
    signal review(string destination)

    implicitHeight: column.implicitHeight + 18
    fillLevel: 2
    radius: 14

    ColumnLayout {
        id: column
        x: 9
        y: 9
        width: panel.width - 18
        spacing: 10

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: 6
                Symbol { name: "exclamationmark.bubble"; size: 12; color: Theme.palette.ink }
                KText { text: Copy.current.text("빠른 상태 확인", "Quick Triage"); size: 12.5; weight: Font.DemiBold }
            }
            KText {
                Layout.fillWidth: true
                text: Copy.current.text("현재 경고를 적절한 검토 화면으로만 연결합니다. 메뉴 막대에서는 정리나 앱 종료를 실행하지 않습니다.",
                                        "Routes current alerts to the right review surface only. The menu bar does not clean files or quit apps.")
                size: 11.5
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            visible: panel.reminders.length === 0
            Layout.fillWidth: true
            spacing: 6
            Symbol { name: "checkmark.circle"; size: 12; color: Theme.palette.safe; Layout.alignment: Qt.AlignTop }
            KText {
                Layout.fillWidth: true
                text: Copy.current.text("지금 검토할 경고 없음", "No alerts need review now")
                size: 11.5
                weight: Font.Medium
                color: Theme.palette.safe
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
        }

        // A positioner holds the repeated cards: a layout can still be arranging one that the repeater has just
        // destroyed.
        Column {
            id: cards
            Layout.fillWidth: true
            spacing: column.spacing
            visible: panel.reminders.length > 0

            Repeater {
                model: panel.reminders
                delegate: Rectangle {
                    required property var modelData
                    width: cards.width
                    implicitHeight: row.implicitHeight + 18
                    radius: 14
                    color: Theme.palette.elevated2

                    RowLayout {
                        id: row
                        x: 9
                        y: 9
                        width: parent.width - 18
                        spacing: 9
                        LeadingSymbol {
                            leads: message
                            Layout.preferredWidth: 18
                            name: modelData.symbol
                            size: 12
                            color: Theme.palette.caution
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            KText {
                                id: message
                                Layout.fillWidth: true
                                text: modelData.message
                                size: 11.5
                                color: Theme.palette.ink3
                                wrapMode: Text.Wrap
                            }
                            MenuBarActionButton {
                                Layout.fillWidth: true
                                text: modelData.reviewTitle
                                symbol: "arrow.right"
                                onClicked: panel.review(modelData.destination)
                            }
                        }
                    }
                }
            }
        }
    }
}
