import QtQuick
import Korvane.Design
import Korvane.Views

// What the content column shows: the first run alone, or the access card above the selected section's page.
Item {
    id: router

    required property DashboardPresenter presenter
    readonly property string page: presenter.contentPage

    // A page is read from its file when it is first shown, not with the window: a launch shows one of them.
    component PageLoader: BackgroundLoader {
        required property string file
        Component.onCompleted: setSource(Qt.resolvedUrl(file), { presenter: router.presenter })
        // A page that was let go while it was being made is not shown.
        onLoaded: if (wanted) router.landOn(item)
        // A page shown again opens at its top, as it did the first time.
        onWantedChanged: if (wanted && status === Loader.Ready && item) router.landOn(item, true)
    }

    // The page that comes takes the keyboard's focus: where its work goes on (`focusTarget`), or, back from the
    // progress of a run that it started, that run's outcome (`focusAfterRun`), else its first control.
    property string previousPage: ""
    property string pageBefore: ""
    onPageChanged: {
        pageBefore = previousPage;
        previousPage = page;
    }
    function landOn(item, again) {
        if (!item)
            return;
        const wanted = pageBefore === "progress" && item.focusAfterRun ? item.focusAfterRun : item.focusTarget;
        landing.scope = item;
        if (again)
            landing.toTop();
        landing.waitsForTarget = wanted !== undefined && wanted !== null;
        landing.target = () => {
            const now = pageBefore === "progress" && item.focusAfterRun ? item.focusAfterRun : item.focusTarget;
            return typeof now === "function" ? now() : (now || null);
        };
        landing.land();
    }
    FocusLanding {
        id: landing
        scope: null
    }
    // The pages that come leave the focus on this control while it keeps it.
    function keepFocusOn(item) { landing.keeps = item; }
    // A control that goes from under the focus, as a row that is hidden or a button that its own run disables,
    // leaves it to its nearest neighbour.
    property point lastFocus
    Connections {
        target: router.Window.window
        function onActiveFocusItemChanged() {
            const item = router.Window.activeFocusItem;
            if (!landing.lost(item))
                router.lastFocus = item.mapToItem(null, item.width / 2, item.height / 2);
            if (!landing.lost(item) && item !== landing.keeps && !landing.inPopup(item))
                landing.keeps = null;
            else if (landing.scope)
                landing.land(router.lastFocus);
        }
    }

    PageLoader {
        anchors.fill: parent
        wanted: router.page === "onboarding"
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
            wanted: router.page !== "onboarding" && router.presenter.showsAccessCard
            width: parent.width
            file: "AccessSetupCard.qml"
        }

        // Skips for want of access are worth a word above the list, once there is one.
        PageLoader {
            wanted: router.page === "cleanup" && !router.presenter.busy && router.presenter.permissionSkippedCount > 0
            width: parent.width
            file: "AccessSkipWarningStrip.qml"
        }

        // The selected section's page, below whatever the column shows above it. Each page's loader is made the first time that the page is wanted, and kept from then on: the
        // window's first frame makes only the loader of the page that it shows.
        Item {
            id: pages
            width: parent.width
            height: column.height - y

            readonly property var files: ({
                home: "HomePage.qml",
                preScan: "PreScanCard.qml",
                homeAccess: "HomeFolderAccessPanel.qml",
                cleanup: "CleanupPage.qml",
                progress: "CleanupPage.qml",
                restoreHistory: "RestoreHistoryPage.qml",
                settings: "SettingsPage.qml",
                reviewEvidence: "EvidencePage.qml",
                system: "SystemPulsePage.qml",
                cpuAnalysis: "CpuAnalysisPage.qml",
                memoryAnalysis: "MemoryAnalysisPage.qml",
                iosGuide: "IOSGuidePage.qml",
                success: "CleanupSuccessView.qml",
                insightPreScan: "InsightGatePage.qml",
                insightProgress: "InsightGatePage.qml",
                heatmap: "StorageMapPage.qml",
                insightFiles: "InsightFileSectionPage.qml",
                noCandidates: "CleanupEmptyState.qml",
                allSkipped: "CleanupEmptyState.qml"
            })
            readonly property string file: files[router.page] ?? ""
            readonly property var made: ({})

            function follow() {
                if (file !== "" && !made[file])
                    made[file] = pageLoader.createObject(pages, { file: file });
            }
            onFileChanged: follow()
            Component.onCompleted: follow()

            Component {
                id: pageLoader
                PageLoader {
                    wanted: pages.file === file
                    anchors.fill: parent
                }
            }
        }
    }
}
