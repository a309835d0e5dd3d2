#include "KorvaneUI/Views/Frame/MacCleanerDashboardDependencies.h"

#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "Host/ProcessReadings.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/State/Update/KorvaneUpdate.h"

namespace korvane {

MacCleanerDashboardDependencies MacCleanerDashboardDependencies::live(
    std::shared_ptr<UserDefaults> defaults,
    const KorvaneRuntimeDependencies::FileManagerProvider& fileManagerProvider,
    KorvaneRuntimeDependencies::RunningApplications runningApplications, const CleanupAuditStore& auditStore,
    MacResourceReliefWork resourceRelief) {
    MacCleanerDashboardDependencies record;
    record.defaults = std::move(defaults);
    record.fileManager = fileManagerProvider();
    record.auditRecorder =
        std::make_shared<CleanupAuditRecorder>(auditStore, *record.defaults, record.fileManager);
    record.ignoreStore = std::make_shared<CleanupIgnoreStore>(*record.defaults);
    record.cleanerViewModel = std::make_shared<CleanerViewModel>(
        *record.auditRecorder, *record.ignoreStore,
        CleanerWork::live(std::move(runningApplications), fileManagerProvider));
    record.insightsViewModel = std::make_shared<MacInsightsViewModel>(
        record.fileManager->layout().home, *record.auditRecorder, MacInsightsWork::live(fileManagerProvider),
        SystemMetricHistoryPersistence{*record.defaults});
    // Its own desktop entry's id, so that a second copy is protected as well.
    record.resourceReliefViewModel = std::make_shared<MacResourceReliefViewModel>(
        std::move(resourceRelief), currentProcessIdentifier(), std::string("korvane"));
    record.customFolderStore = std::make_shared<CustomScanFolderStore>(*record.defaults, *record.fileManager);
    record.homeAccessBookmarkStore =
        std::make_shared<HomeAccessBookmarkStore>(*record.defaults, *record.fileManager);
    record.coordinator = std::make_shared<MacDashboardCoordinator>(
        KorvaneDashboardLaunchDestination::dashboard, *record.defaults);
    record.updateAction = std::make_shared<KorvaneUpdateActionBox>();
    return record;
}

} // namespace korvane
