import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Chooses what the content column shows: the onboarding, or the access card above the page of the section.
Item {
    id: router

    required property DashboardPresenter presenter
    readonly property string page: presenter.contentPage

    PageLoader {
        anchors.fill: parent
        active: router.page === "onboarding"
        presenter: router.presenter
        file: "OnboardingView.qml"
    }

    ColumnLayout {
        visible: router.page !== "onboarding"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        PageLoader {
            active: router.presenter.showsAccessCard
            visible: active && status === Loader.Ready
            presenter: router.presenter
            file: "AccessSetupCard.qml"
            Layout.fillWidth: true
        }

        Loader {
            active: router.page === "preScan"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: EmptyStateCard {
                title: Copy.current.text("스캔 준비 완료", "Ready to scan")
                message: Copy.current.text("정리할 항목과 예상 용량, 카테고리별 사용량을 확인하려면 스캔을 시작하세요. 모든 항목은 휴지통으로 먼저 이동하며, 여유 공간은 사용자가 휴지통을 비운 뒤 반영됩니다.", "Start a scan to see cleanup candidates, reclaimable space, and per-category usage. All items move to Trash first, and free space is reflected after you empty Trash.")
                symbol: "sparkles"
                role: "depth"
                actionTitle: Copy.current.text("스캔 시작", "Scan now")
                onAction: router.presenter.startCleanupScan()
            }
        }

        PageLoader {
            active: router.page === "homeAccess"
            visible: active
            presenter: router.presenter
            file: "HomeFolderAccessPanel.qml"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        // Skips for want of access are worth a word above the list, once there is one.
        PageLoader {
            active: router.page === "cleanup" && !router.presenter.busy && router.presenter.permissionSkippedCount > 0
            visible: active && status === Loader.Ready
            presenter: router.presenter
            file: "AccessSkipWarningStrip.qml"
            Layout.fillWidth: true
        }
        PageLoader {
            active: router.page === "cleanup"
            visible: active
            presenter: router.presenter
            file: "CleanupPage.qml"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        PageLoader {
            active: router.page === "success"
            visible: active
            presenter: router.presenter
            file: "CleanupSuccessView.qml"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Loader {
            active: router.page === "noCandidates" || router.page === "allSkipped"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: CleanupEmptyState {
                presenter: router.presenter
                allSkipped: router.page === "allSkipped"
            }
        }
    }
}
