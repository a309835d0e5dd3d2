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
        // A page that is wanted again can hear of it before this hears that the page changed.
        const before = previousPage === page ? pageBefore : previousPage;
        const fromRun = before === "progress";
        const afterRun = fromRun && !!item.focusAfterRun;
        const wanted = afterRun ? item.focusAfterRun : item.focusTarget;
        landing.scope = item;
        // Back from a run, the page is moved to its outcome, wherever that lies.
        landing.revealsTarget = fromRun && item.focusAfterRun !== undefined;
        if (again)
            landing.toTop();
        landing.waitsForTarget = wanted !== undefined && wanted !== null;
        landing.target = () => {
            const now = fromRun && item.focusAfterRun ? item.focusAfterRun : item.focusTarget;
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

        // The selected section's page, below whatever the column shows above it.
        Item {
            width: parent.width
            height: column.height - y

            PageLoader {
                wanted: router.page === "home"
                anchors.fill: parent
                file: "HomePage.qml"
            }

            PageLoader {
                wanted: router.page === "preScan"
                anchors.fill: parent
                file: "PreScanCard.qml"
            }

            PageLoader {
                wanted: router.page === "homeAccess"
                anchors.fill: parent
                file: "HomeFolderAccessPanel.qml"
            }

            // The cleanup page shows the progress of what runs, for the home as well.
            PageLoader {
                wanted: router.page === "cleanup" || router.page === "progress"
                anchors.fill: parent
                file: "CleanupPage.qml"
            }

            PageLoader {
                wanted: router.page === "restoreHistory"
                anchors.fill: parent
                file: "RestoreHistoryPage.qml"
            }

            PageLoader {
                wanted: router.page === "settings"
                anchors.fill: parent
                file: "SettingsPage.qml"
            }

            PageLoader {
                wanted: router.page === "reviewEvidence"
                anchors.fill: parent
                file: "EvidencePage.qml"
            }

            PageLoader {
                wanted: router.page === "system"
                anchors.fill: parent
                file: "SystemPulsePage.qml"
            }

            PageLoader {
                wanted: router.page === "cpuAnalysis"
                anchors.fill: parent
                file: "CpuAnalysisPage.qml"
            }

            PageLoader {
                wanted: router.page === "memoryAnalysis"
                anchors.fill: parent
                file: "MemoryAnalysisPage.qml"
            }

            PageLoader {
                wanted: router.page === "iosGuide"
                anchors.fill: parent
                file: "IOSGuidePage.qml"
            }

            PageLoader {
                wanted: router.page === "success"
                anchors.fill: parent
                file: "CleanupSuccessView.qml"
            }

            PageLoader {
                wanted: router.page === "insightPreScan" || router.page === "insightProgress"
                anchors.fill: parent
                file: "InsightGatePage.qml"
            }

            PageLoader {
                wanted: router.page === "heatmap"
                anchors.fill: parent
                file: "StorageMapPage.qml"
            }

            PageLoader {
                wanted: router.page === "insightFiles"
                anchors.fill: parent
                file: "InsightFileSectionPage.qml"
            }

            PageLoader {
                wanted: router.page === "noCandidates" || router.page === "allSkipped"
                anchors.fill: parent
                file: "CleanupEmptyState.qml"
            }
        }
    }
}
