#pragma once

#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Frame/PagePresenters.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace korvane::testing {

using Phase = CleanerViewModel::Phase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A dashboard on the live engine and a temporary home, with a desktop that only takes notes. Change
/// `work`, `distribution` or `defaults` before the first use of `pages()`.
struct PageTest : ::testing::Test {
    ~PageTest() override {
        if (dashboard) {
            settle();
        }
    }

    PagePresenterSet& pages() {
        if (!dashboard) {
            auto fileManager = std::make_shared<const FileManager>(home.layout());
            MacCleanerDashboardDependencies& dependencies = graph;
            dependencies.defaults = defaults;
            dependencies.fileManager = fileManager;
            dependencies.auditRecorder =
                std::make_shared<CleanupAuditRecorder>(auditStore, *defaults, fileManager);
            dependencies.ignoreStore = std::make_shared<CleanupIgnoreStore>(*defaults);
            dependencies.cleanerViewModel = std::make_shared<CleanerViewModel>(
                *dependencies.auditRecorder, *dependencies.ignoreStore, work);
            dependencies.customFolderStore = std::make_shared<CustomScanFolderStore>(*defaults, *fileManager);
            dependencies.homeAccessBookmarkStore =
                std::make_shared<HomeAccessBookmarkStore>(*defaults, *fileManager);
            dependencies.coordinator = std::make_shared<MacDashboardCoordinator>(
                KorvaneDashboardLaunchDestination::dashboard, *defaults);
            dependencies.insightsViewModel = std::make_shared<MacInsightsViewModel>(
                home.url(), *dependencies.auditRecorder, insightWork,
                SystemMetricHistoryPersistence{.defaults = *defaults}, insightConfiguration);
            QObject::connect(dependencies.cleanerViewModel.get(), &CleanerViewModel::phaseChanged, [this] {
                if (graph.cleanerViewModel->phase() == Phase::scanning)
                    ++scansStarted;
            });
            dashboard.emplace(dependencies, theme, copy, distribution, desktop());
            pageSet = PagePresenters::of(*dashboard);
        }
        return pageSet;
    }

    DashboardDesktop desktop() {
        return {
            .selectItems = [this](const std::vector<FileURL>& items,
                                  std::function<void()>) { revealed.push_back(items); },
            .openFolder =
                [this](const FileURL& folder, std::function<void()>) {
                    openedFolders.push_back(folder);
                    return true;
                },
            .chooseFolders =
                [this](const FilePanelRequest& request) {
                    pickerStarts.push_back(request.startFolder);
                    return pickedFolder ? std::vector<FileURL>{*pickedFolder} : std::vector<FileURL>();
                },
        };
    }

    /// Only the first run's flag, as "Set Up Later" sets it.
    void endFirstRun() { pages(), dashboard->postponeOnboarding(); }

    CleanerViewModel& model() {
        pages();
        return *dashboard->dependencies().cleanerViewModel;
    }

    MacInsightsViewModel& insights() {
        pages();
        return *dashboard->dependencies().insightsViewModel;
    }

    void settle() {
        ASSERT_TRUE(eventually([this] { return model().isSettled() && insights().isSettled(); }));
    }

    // The scan and the cleanup on this home, with the system's figures left alone.
    MacInsightsWork liveInsightWork() {
        MacInsightsWork work =
            MacInsightsWork::live([this] { return std::make_shared<const FileManager>(home.layout()); });
        work.fileManagerForHome = [this](const FileURL&) {
            return std::make_shared<const FileManager>(home.layout());
        };
        work.systemSnapshotProvider = [] { return SystemResourceSnapshot{}; };
        return work;
    }

    void oldFiles(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            home.file(path, 8192);
        }
        home.makeOld();
    }

    void scanAndCleanAll() {
        pages();
        dashboard->startCleanupScan();
        settle();
        model().selection().selectAllCandidates();
        model().cleanSelectedCandidates(CleaningMode::moveToTrash);
        settle();
    }

    void becomeAnotherBuild() { distribution.distributionChannel = "appstore"; }

    TemporaryHome home;
    std::shared_ptr<UserDefaults> defaults =
        std::make_shared<UserDefaults>(home.url("settings/Korvane.conf"));
    CleanupAuditStore auditStore{home.url("audit/log.json")};
    CleanerWork work =
        CleanerWork::live([] { return std::vector<AppCacheRunningApplicationIdentity>(); },
                          [this] { return std::make_shared<const FileManager>(home.layout()); });
    MacInsightsWork insightWork = liveInsightWork();
    InsightScanConfiguration insightConfiguration;
    MacDistributionRuntime distribution;
    KorvaneTheme theme;
    CopyContext copy;

    std::optional<FileURL> pickedFolder;
    std::vector<FileURL> pickerStarts;
    std::vector<FileURL> openedFolders;
    std::vector<std::vector<FileURL>> revealed;
    int scansStarted = 0;

    // Outlives the dashboard, as the application's does.
    MacCleanerDashboardDependencies graph;
    std::optional<DashboardPresenter> dashboard;
    PagePresenterSet pageSet;
};

// Closes a test's window and lets it go, as the event loop would: deleted later, once nothing uses it.
inline void closeWindow(std::unique_ptr<QQuickWindow>& window) {
    if (window) {
        window->hide();
        window.release()->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Whether the engine is still making objects in the background, such as a list's rows past its view, which
// stand among the list's contents, with sizes of no meaning, before they are whole. Makes some more of them.
inline bool isIncubating(QQmlEngine& engine) {
    QQmlIncubationController* controller = engine.incubationController();
    if (!controller || controller->incubatingObjectCount() == 0)
        return false;
    controller->incubateFor(20);
    return controller->incubatingObjectCount() > 0;
}

/// What a busy machine leaves the window: what the engine makes beside the view, and the pages it loads, made
/// a millisecond at a time.
struct SlowIncubation : QQmlIncubationController {
    SlowIncubation() {
        timer.callOnTimeout([this] { incubateFor(1); });
        timer.start(30);
    }
    QTimer timer;
};

/// An item made a little at a time, under `parent` from its first moment, as a list puts its rows.
struct ParentedIncubator : QQmlIncubator {
    ParentedIncubator() : QQmlIncubator(Asynchronous) {}
    void setInitialState(QObject* object) override {
        made = qobject_cast<QQuickItem*>(object);
        made->setParentItem(parent);
    }
    QQuickItem* parent = nullptr;
    QQuickItem* made = nullptr;
};

// Whether a loader below `root` is still reading its file or making its item.
inline bool isLoading(QQuickItem* root) {
    if (root->inherits("QQuickLoader") && root->property("status").toInt() == 2)
        return true;
    const auto children = root->childItems();
    return std::any_of(children.begin(), children.end(), [](QQuickItem* child) { return isLoading(child); });
}

} // namespace korvane::testing
