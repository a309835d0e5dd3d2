import QtQuick
import QtQuick.Layouts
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

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (cleanupPresenter.pageState) {
            case "scanning": return scanningState;
            case "operation": return operationState;
            default: return reviewState;
            }
        }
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

            RowLayout {
                id: split
                spacing: 16
                Layout.fillWidth: true
                Layout.fillHeight: true

                // The details take a third of the width, within 220 to 360 points, and the list keeps 500.
                readonly property real detailWidth: Math.max(220, Math.min(360, split.width * 0.3,
                                                                           split.width - 500 - spacing))

                CandidateListPanel {
                    id: listPanel
                    cleanup: cleanupPresenter
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumWidth: 500
                    Layout.preferredWidth: 760
                }
                CleanupDetailPanel {
                    cleanup: cleanupPresenter
                    Layout.fillHeight: true
                    Layout.minimumWidth: split.detailWidth
                    Layout.maximumWidth: split.detailWidth
                    Layout.preferredWidth: split.detailWidth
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
