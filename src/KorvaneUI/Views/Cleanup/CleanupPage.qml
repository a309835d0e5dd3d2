import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The cleanup section once there is something to review: the list and its details, or the progress of the
// scan, cleanup or restore that runs.
Item {
    id: page

    required property DashboardPresenter presenter
    readonly property CleanupPresenter cleanup: cleanupPresenter

    CleanupPresenter {
        id: cleanupPresenter
        dashboard: page.presenter
    }

    // The state shown says where the keyboard goes, and takes it when it comes.
    readonly property var focusTarget: stateLoader.item ? stateLoader.item.focusTarget : null
    FocusLanding {
        id: stateLanding
        scope: stateLoader
        waitsForTarget: true
        target: () => typeof page.focusTarget === "function" ? page.focusTarget() : page.focusTarget
    }

    // Set while a run's progress shows, until the review after it has come back.
    property bool backFromRun: false

    // The loader follows the page's state once it has made the state before whole: Qt 6.4 cannot take back a
    // half-made combo box, and a review let go of while it was made, as a scan started on a busy machine lets
    // go of it, hung or crashed in its destruction. Set, not bound, so that nothing switches it meanwhile.
    function followState() {
        if (stateLoader.status === Loader.Loading)
            return;
        let wanted = reviewState;
        switch (cleanupPresenter.pageState) {
        case "scanning": wanted = scanningState; break;
        case "operation": wanted = operationState; break;
        }
        if (stateLoader.sourceComponent !== wanted)
            stateLoader.sourceComponent = wanted;
    }
    Component.onCompleted: followState()
    Connections {
        target: cleanupPresenter
        function onStateChanged() { page.followState(); }
    }

    Loader {
        id: stateLoader
        anchors.fill: parent
        onLoaded: {
            // By what was made, which may lag the presenter's state by a step.
            if (sourceComponent === operationState)
                page.backFromRun = true;
            else if (sourceComponent !== reviewState)
                page.backFromRun = false;
            stateLanding.land();
        }
        // Later: the item is still being handed out while the loader tells that it is whole.
        onStatusChanged: if (status !== Loader.Loading) Qt.callLater(page.followState)
    }

    Component {
        id: scanningState
        ScanProgressPanel { cleanup: cleanupPresenter }
    }
    Component {
        id: operationState
        OperationProgressPanel { cleanup: cleanupPresenter }
    }
    Component {
        id: reviewState
        ColumnLayout {
            spacing: 14
            // A run's fresh outcome, else the first candidate.
            readonly property var focusTarget: () => detailPanel.outcome || listPanel.firstCandidate()

            // Back from a run, its outcome takes the keyboard, wherever the focus went when the progress left.
            // What the run came to is told by then, in the same turn as the review comes back.
            function focusOutcome() {
                if (page.backFromRun && detailPanel.outcome)
                    detailPanel.outcome.forceActiveFocus(Qt.TabFocusReason);
                page.backFromRun = false;
            }
            Component.onCompleted: Qt.callLater(focusOutcome)

            // The user can drag the divider; the list keeps 500 points and the details 220 to 360.
            T.SplitView {
                id: split
                orientation: Qt.Horizontal
                Layout.fillWidth: true
                Layout.fillHeight: true

                handle: Item {
                    implicitWidth: 16
                    Rectangle {
                        anchors.centerIn: parent
                        width: 3
                        height: 40
                        radius: 1.5
                        color: parent.T.SplitHandle.pressed ? Theme.palette.accent : Theme.palette.lineStrong
                        opacity: parent.T.SplitHandle.pressed || parent.T.SplitHandle.hovered ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 120 } }
                    }
                }

                CandidateListPanel {
                    id: listPanel
                    cleanup: cleanupPresenter
                    T.SplitView.fillWidth: true
                    T.SplitView.minimumWidth: 500
                }
                CleanupDetailPanel {
                    id: detailPanel
                    // Larger text needs a wider column, or its sizes and buttons no longer fit their lines.
                    readonly property real textFactor: Math.max(1, Theme.textScaleFactor / 1.16)
                    cleanup: cleanupPresenter
                    T.SplitView.minimumWidth: 220
                    T.SplitView.maximumWidth: 360 * textFactor
                    // A third of the width to begin with; a drag sets it from then on.
                    T.SplitView.preferredWidth: Math.max(220, Math.min(360 * textFactor, split.width * 0.3 * textFactor,
                                                                       split.width - 516))
                }
            }
            // Ctrl+Delete edits the text while the search field has the focus.
            Shortcut {
                sequences: ["Ctrl+Delete", "Ctrl+Backspace"]
                enabled: cleanupPresenter.detail.canMoveSelectedToTrash && !listPanel.searchHasFocus
                onActivated: cleanupPresenter.beginMoveSelectedToTrash()
            }
        }
    }
}
