#pragma once

#include "KorvaneApplication/KorvaneRuntimeDependencies.h"
#include "KorvaneUI/State/System/MacResourceReliefViewModel.h"

#include <memory>

namespace korvane {

class CleanerViewModel;
class CleanupAuditRecorder;
class CleanupAuditStore;
class CleanupIgnoreStore;
class CustomScanFolderStore;
class FileManager;
class HomeAccessBookmarkStore;
class KorvaneUpdateActionBox;
class MacInsightsViewModel;
class MacDashboardCoordinator;
class UserDefaults;

/// The long-lived objects that the dashboard runs on. Copies share them.
struct MacCleanerDashboardDependencies {
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<const FileManager> fileManager;
    std::shared_ptr<CleanupAuditRecorder> auditRecorder;
    std::shared_ptr<CleanupIgnoreStore> ignoreStore;
    std::shared_ptr<CleanerViewModel> cleanerViewModel;
    /// Records through the cleaner's audit recorder, so that the log has one writer.
    std::shared_ptr<MacInsightsViewModel> insightsViewModel;
    std::shared_ptr<MacResourceReliefViewModel> resourceReliefViewModel;
    std::shared_ptr<CustomScanFolderStore> customFolderStore;
    std::shared_ptr<HomeAccessBookmarkStore> homeAccessBookmarkStore;
    std::shared_ptr<MacDashboardCoordinator> coordinator;
    /// Empty unless the composition has an updater.
    std::shared_ptr<KorvaneUpdateActionBox> updateAction;

    /// The whole graph, on the given settings, engine and audit log.
    static MacCleanerDashboardDependencies
    live(std::shared_ptr<UserDefaults> defaults,
         const KorvaneRuntimeDependencies::FileManagerProvider& fileManagerProvider,
         KorvaneRuntimeDependencies::RunningApplications runningApplications,
         const CleanupAuditStore& auditStore,
         MacResourceReliefWork resourceRelief = MacResourceReliefWork::live());
};

} // namespace korvane
