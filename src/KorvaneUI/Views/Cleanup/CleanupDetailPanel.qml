import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// Beside the list: the preview of the selection, the safety checks, the last outcome, and the move button,
// which stays in view while the rest scrolls.
Item {
    id: panel

    required property CleanupPresenter cleanup
    readonly property CleanupDetailPresenter detail: cleanup.detail

    // Set when the status changes, until the user scrolls: the card keeps growing while its text wraps.
    property bool statusToReveal: false
    // What the last run came to, while it is news.
    readonly property Item outcome: statusToReveal && statusCard.visible ? statusCard : null

    function askToRevealStatus() {
        statusToReveal = detail.statusKind === "error" || detail.statusKind === "notice";
        Qt.callLater(revealStatus);
    }

    function revealStatus() {
        if (!statusToReveal || !statusCard.visible || statusCard.height <= 0)
            return;
        // Its whole where it fits, else its top, with the room that the window keeps around what has the
        // focus: what the run came to opens the card, and the failed items follow.
        const top = content.y + statusCard.y - 12;
        const bottom = content.y + statusCard.y + statusCard.height + 16;
        let y = scroller.contentY;
        if (bottom > y + scroller.height)
            y = bottom - scroller.height;
        if (top < y)
            y = top;
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, y));
    }

    Glass {
        anchors.fill: parent
        radius: 16
        level: 1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: content.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: KScrollBar { visible: size < 1 }
            onMovementStarted: panel.statusToReveal = false
            // The card's height can arrive before the room for it.
            onContentHeightChanged: panel.revealStatus()

            ColumnLayout {
                id: content
                // Narrow margins: the cards inside bring their own, and the column is narrow.
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 14

                CleanupPreviewPanel { detail: panel.detail; Layout.fillWidth: true }
                SafetyChecksCard {
                    checks: panel.detail.safetyChecks
                    badgeOpacity: panel.detail.safetyBadgeOpacity
                    Layout.fillWidth: true
                }
                // The status: a notice or error of the last run, else its result, else the newest report.
                CleanupStatusCard {
                    id: statusCard
                    onHeightChanged: panel.revealStatus()
                    onYChanged: panel.revealStatus()
                    visible: ["notice", "error", "revealNotice"].indexOf(panel.detail.statusKind) >= 0
                    detail: panel.detail
                    Layout.fillWidth: true
                }
                LastCleanupResultCard {
                    visible: panel.detail.statusKind === "result"
                    presenter: panel.cleanup.dashboard
                    Layout.fillWidth: true
                }
                BeforeAfterReportCard {
                    visible: panel.detail.statusKind === "report"
                    presenter: panel.cleanup.dashboard
                    Layout.fillWidth: true
                }
            }
        }

        // What the move button's last press led to is brought into view beside it, also when the panel
        // comes back after the run's progress.
        Connections {
            target: panel.detail
            function onStatusChanged() { panel.askToRevealStatus(); }
        }
        Component.onCompleted: panel.askToRevealStatus()

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.palette.lineSoft
        }

        KButton {
            Layout.fillWidth: true
            Layout.margins: 16
            primary: true
            text: Copy.current.moveSelectedToTrashTitle()
            symbol: "trash"
            enabled: panel.detail.canMoveSelectedToTrash
            onClicked: panel.cleanup.beginMoveSelectedToTrash()
        }
    }
}
