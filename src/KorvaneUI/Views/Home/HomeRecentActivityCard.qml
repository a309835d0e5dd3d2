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
                // Placed by bindings from the row's width: the summary stands between the pill and the size
                // while it keeps a readable measure, else on a line of its own under them, so that the whole
                // date, the pill and the size never squeeze it to a few characters.
                delegate: Rectangle {
                    id: activityRow
                    required property var modelData
                    readonly property real besideWidth: width - 24 - dateText.implicitWidth - pill.implicitWidth
                                                        - sizeText.implicitWidth - 3 * 10
                    readonly property bool stacked: besideWidth < 20 * summaryMetrics.averageCharacterWidth
                    readonly property real firstLine: Math.max(dateText.implicitHeight, pill.implicitHeight,
                                                               sizeText.implicitHeight,
                                                               stacked ? 0 : summary.implicitHeight)
                    implicitHeight: 18 + firstLine + (stacked ? 4 + summary.implicitHeight : 0)
                    height: implicitHeight
                    radius: 10
                    color: Theme.palette.elevated2
                    width: activityRows.width
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibilityLabel

                    FontMetrics { id: summaryMetrics; font: summary.font }
                    KText {
                        id: dateText
                        x: 12
                        y: 9 + (activityRow.firstLine - height) / 2
                        text: activityRow.modelData.dateText
                        size: 10.5
                        mono: true
                        color: Theme.palette.ink4
                        maximumLineCount: 1
                        // The whole date: a cut one says nothing.
                        elide: Text.ElideNone
                        Accessible.ignored: true
                    }
                    Pill {
                        id: pill
                        x: dateText.x + dateText.implicitWidth + 10
                        y: 9 + (activityRow.firstLine - height) / 2
                        text: activityRow.modelData.operationText
                        kind: activityRow.modelData.operationKind
                        Accessible.ignored: true
                    }
                    // A sentence that holds a name, already shown as a name is (`isolatedName`): at the left,
                    // shortened in its middle so that its count stays.
                    KText {
                        id: summary
                        x: activityRow.stacked ? 12 : pill.x + pill.width + 10
                        y: activityRow.stacked ? 9 + activityRow.firstLine + 4
                                               : 9 + (activityRow.firstLine - height) / 2
                        width: activityRow.stacked ? activityRow.width - 24 : activityRow.besideWidth
                        text: activityRow.modelData.summary
                        size: 12
                        color: Theme.palette.ink2
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                    KText {
                        id: sizeText
                        x: activityRow.width - 12 - width
                        y: 9 + (activityRow.firstLine - height) / 2
                        text: activityRow.modelData.sizeText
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
