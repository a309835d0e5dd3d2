import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The last three cleanups and restores, newest first, and the way to the whole history.
Item {
    id: card

    required property HomePresenter home
    required property DashboardPresenter presenter

    implicitHeight: column.implicitHeight + 40

    Glass { anchors.fill: parent; radius: 14; level: 1 }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        // Placed by bindings from the card's width: the link beside the title where both fit whole, else
        // under it, so that neither is cut.
        Item {
            id: header
            readonly property bool stacked: historyLink.visible
                                            && width < titleMetrics.advanceWidth + 12 + historyLink.implicitWidth
            Layout.fillWidth: true
            implicitHeight: stacked ? historyLink.y + historyLink.height
                                    : Math.max(titleText.implicitHeight, historyLink.visible ? historyLink.implicitHeight : 0)

            TextMetrics {
                id: titleMetrics
                font: titleText.font
                text: titleText.text
            }
            KText {
                id: titleText
                width: header.stacked || !historyLink.visible ? header.width
                                                              : header.width - historyLink.implicitWidth - 12
                y: header.stacked ? 0 : Math.max(0, (historyLink.implicitHeight - implicitHeight) / 2)
                text: Copy.current.text("최근 활동", "Recent activity")
                size: 16
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
            // Offered once the restore history has its page.
            LinkButton {
                id: historyLink
                visible: card.presenter.offers("restoreHistory")
                x: header.stacked ? 0 : header.width - width
                y: header.stacked ? titleText.height + 6 : 0
                width: Math.min(implicitWidth, header.width)
                text: Copy.current.viewRestoreHistoryTitle()
                onClicked: card.home.viewRestoreHistory()
            }
        }
        // A positioner holds the rows: each cleanup replaces them, and a layout can still be arranging one that
        // the repeater has just destroyed.
        Column {
            id: activityRows
            spacing: 8
            visible: activityRowsRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: activityRowsRepeater
                model: card.home.activityRows
                delegate: Rectangle {
                    required property var modelData
                    implicitHeight: row.implicitHeight + 18
                    radius: 10
                    color: Theme.palette.elevated2
                    width: activityRows.width
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibilityLabel

                    RowLayout {
                        id: row
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 10
                        KText {
                            text: modelData.dateText
                            size: 10.5
                            mono: true
                            color: Theme.palette.ink4
                            maximumLineCount: 1
                            // The whole date: a cut one says nothing.
                            elide: Text.ElideNone
                            Accessible.ignored: true
                        }
                        Pill {
                            text: modelData.operationText
                            kind: modelData.operationKind
                            Accessible.ignored: true
                        }
                        KText {
                            text: modelData.summary
                            size: 12
                            color: Theme.palette.ink2
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            Layout.fillWidth: true
                            Accessible.ignored: true
                        }
                        KText {
                            text: modelData.sizeText
                            size: 12
                            weight: Font.Medium
                            mono: true
                            color: Theme.palette.ink2
                            elide: Text.ElideNone
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
        KText {
            visible: text.length > 0
            text: card.home.activityNote
            size: 12.5
            color: card.home.activityNoteWarns ? Theme.palette.caution : Theme.palette.ink4
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
}
