import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The cleanup section: the review split, or what stands in for it before a scan, while work runs, or when a
// scan found nothing to offer.
Item {
    id: page

    required property DashboardPresenter presenter
    /// Shown above the split while the latest scan skipped items for lack of access; given the count.
    property Component accessSkipWarning: null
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
            case "review": return reviewState;
            case "noCandidates": return noCandidatesState;
            case "allSkipped": return allSkippedState;
            default: return preScanState;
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
        id: preScanState
        Item {
            EmptyStateCard {
                anchors.centerIn: parent
                width: Math.min(parent.width, 640)
                title: Copy.current.text("스캔 준비 완료", "Ready to scan")
                message: Copy.current.text("정리할 항목과 예상 용량, 카테고리별 사용량을 확인하려면 스캔을 시작하세요. 모든 항목은 휴지통으로 먼저 이동하며, 여유 공간은 사용자가 휴지통을 비운 뒤 반영됩니다.", "Start a scan to see cleanup candidates, reclaimable space, and per-category usage. All items move to Trash first, and free space is reflected after you empty Trash.")
                symbol: "sparkles"
                role: "depth"
                actionTitle: Copy.current.text("스캔 시작", "Scan now")
                actionEnabled: !cleanupPresenter.busy
                onAction: cleanupPresenter.startCleanupScan()
            }
        }
    }
    Component {
        id: noCandidatesState
        Item {
            EmptyStateCard {
                anchors.centerIn: parent
                width: Math.min(parent.width, 640)
                title: Copy.current.noCleanupCandidatesTitle()
                message: Copy.current.noCleanupCandidatesNote()
                symbol: "checkmark.seal"
                role: "accent"
                actionTitle: Copy.current.scanAgainTitle()
                onAction: cleanupPresenter.startCleanupScan()
            }
        }
    }
    Component {
        id: allSkippedState
        Item {
            EmptyStateCard {
                anchors.centerIn: parent
                width: Math.min(parent.width, 640)
                title: Copy.current.accessSkippedCount(cleanupPresenter.permissionSkippedCount)
                message: Copy.current.skippedAccessAdvice()
                symbol: "exclamationmark.triangle.fill"
                role: "caution"
                actionTitle: Copy.current.scanAgainTitle()
                onAction: cleanupPresenter.startCleanupScan()
            }
        }
    }
    Component {
        id: reviewState
        ColumnLayout {
            spacing: 14

            Loader {
                Layout.fillWidth: true
                active: page.accessSkipWarning !== null && cleanupPresenter.permissionSkippedCount > 0
                visible: active
                sourceComponent: page.accessSkipWarning
            }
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
