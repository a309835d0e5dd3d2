import QtQuick
import Korvane.Design
import Korvane.Views

// What the content column shows: the first run alone, or the access card above the selected section's page.
Item {
    id: router

    required property DashboardPresenter presenter
    readonly property string page: presenter.contentPage

    // A page is read from its file when it is first shown, not with the window: a launch shows one of them.
    component PageLoader: Loader {
        asynchronous: true
        required property string file
        Component.onCompleted: setSource(Qt.resolvedUrl(file), { presenter: router.presenter })
    }

    PageLoader {
        anchors.fill: parent
        active: router.page === "onboarding"
        file: "OnboardingView.qml"
    }

    // Plain positioners: the router is in the window's first frame.
    Column {
        id: column
        visible: router.page !== "onboarding"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        PageLoader {
            active: router.page !== "onboarding" && router.presenter.showsAccessCard
            visible: active
            width: parent.width
            file: "AccessSetupCard.qml"
        }

        // Skips for want of access are worth a word above the list, once there is one.
        PageLoader {
            active: router.page === "cleanup" && !router.presenter.busy && router.presenter.permissionSkippedCount > 0
            visible: active
            width: parent.width
            file: "AccessSkipWarningStrip.qml"
        }

        // The selected section's page, below whatever the column shows above it.
        Item {
            width: parent.width
            height: column.height - y

            PageLoader {
                active: router.page === "home"
                visible: active
                anchors.fill: parent
                file: "HomePage.qml"
            }

            PageLoader {
                active: router.page === "preScan"
                visible: active
                anchors.fill: parent
                file: "PreScanCard.qml"
            }

            PageLoader {
                active: router.page === "homeAccess"
                visible: active
                anchors.fill: parent
                file: "HomeFolderAccessPanel.qml"
            }

            // The cleanup page shows the progress of what runs, for the home as well.
            PageLoader {
                active: router.page === "cleanup" || router.page === "progress"
                visible: active
                anchors.fill: parent
                file: "CleanupPage.qml"
            }

            PageLoader {
                active: router.page === "restoreHistory"
                visible: active
                anchors.fill: parent
                file: "RestoreHistoryPage.qml"
            }

            PageLoader {
                active: router.page === "settings"
                visible: active
                anchors.fill: parent
                file: "SettingsPage.qml"
            }

            PageLoader {
                active: router.page === "reviewEvidence"
                visible: active
                anchors.fill: parent
                file: "EvidencePage.qml"
            }

            PageLoader {
                active: router.page === "system"
                visible: active
                anchors.fill: parent
                file: "SystemPulsePage.qml"
            }

            PageLoader {
                active: router.page === "cpuAnalysis"
                visible: active
                anchors.fill: parent
                file: "CpuAnalysisPage.qml"
            }

            PageLoader {
                active: router.page === "memoryAnalysis"
                visible: active
                anchors.fill: parent
                file: "MemoryAnalysisPage.qml"
            }

            PageLoader {
                active: router.page === "iosGuide"
                visible: active
                anchors.fill: parent
                file: "IOSGuidePage.qml"
            }

            PageLoader {
                active: router.page === "success"
                visible: active
                anchors.fill: parent
                file: "CleanupSuccessView.qml"
            }

            PageLoader {
                active: router.page === "insightPreScan" || router.page === "insightProgress"
                visible: active
                anchors.fill: parent
                file: "InsightGatePage.qml"
            }

            PageLoader {
                active: router.page === "heatmap"
                visible: active
                anchors.fill: parent
                file: "StorageMapPage.qml"
            }

            PageLoader {
                active: router.page === "insightFiles"
                visible: active
                anchors.fill: parent
                file: "InsightFileSectionPage.qml"
            }

            PageLoader {
                active: router.page === "noCandidates" || router.page === "allSkipped"
                visible: active
                anchors.fill: parent
                file: "CleanupEmptyState.qml"
            }
        }
    }
}
