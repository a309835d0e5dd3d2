import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the content column shows: the first run alone, or the access card above the selected section's page.
Item {
    id: router

    required property DashboardPresenter presenter
    readonly property string page: presenter.contentPage

    // A page is read from its file when it is first shown, not with the window: a launch shows one of them.
    component PageLoader: Loader {
        required property string file
        Component.onCompleted: setSource(Qt.resolvedUrl(file), { presenter: router.presenter })
    }

    PageLoader {
        anchors.fill: parent
        active: router.page === "onboarding"
        file: "OnboardingView.qml"
    }

    ColumnLayout {
        visible: router.page !== "onboarding"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        PageLoader {
            active: router.page !== "onboarding" && router.presenter.showsAccessCard
            visible: active
            Layout.fillWidth: true
            file: "AccessSetupCard.qml"
        }

        PageLoader {
            active: router.page === "home"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "HomePage.qml"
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
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "HomeFolderAccessPanel.qml"
        }

        // Skips for want of access are worth a word above the list, once there is one.
        PageLoader {
            active: router.page === "cleanup" && !router.presenter.busy && router.presenter.permissionSkippedCount > 0
            visible: active
            Layout.fillWidth: true
            file: "AccessSkipWarningStrip.qml"
        }

        // The cleanup page shows the progress of what runs, for the home as well.
        PageLoader {
            active: router.page === "cleanup" || router.page === "progress"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "CleanupPage.qml"
        }

        PageLoader {
            active: router.page === "restoreHistory"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "RestoreHistoryPage.qml"
        }

        PageLoader {
            active: router.page === "settings"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "SettingsPage.qml"
        }

        PageLoader {
            active: router.page === "reviewEvidence"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "EvidencePage.qml"
        }

        PageLoader {
            active: router.page === "system"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "SystemPulsePage.qml"
        }

        PageLoader {
            active: router.page === "cpuAnalysis"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "CpuAnalysisPage.qml"
        }

        PageLoader {
            active: router.page === "memoryAnalysis"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "MemoryAnalysisPage.qml"
        }

        PageLoader {
            active: router.page === "iosGuide"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "IOSGuidePage.qml"
        }

        PageLoader {
            active: router.page === "success"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "CleanupSuccessView.qml"
        }

        PageLoader {
            active: router.page === "insightPreScan" || router.page === "insightProgress"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "InsightGatePage.qml"
        }

        PageLoader {
            active: router.page === "heatmap"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "StorageMapPage.qml"
        }

        PageLoader {
            active: router.page === "insightFiles"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "InsightFileSectionPage.qml"
        }

        PageLoader {
            active: router.page === "noCandidates" || router.page === "allSkipped"
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            file: "CleanupEmptyState.qml"
        }
    }
}
