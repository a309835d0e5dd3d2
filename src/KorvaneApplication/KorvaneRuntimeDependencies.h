#pragma once

#include "CleanerCore/Cleanup/CleaningMode.h"
#include "CleanerCore/Cleanup/CleaningService.h"
#include "CleanerCore/Cleanup/RestoreResult.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "CleanerCore/Safety/CleanupEligibilityPolicy.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "CleanerCore/Scan/StorageScanProgress.h"

#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <vector>

namespace korvane {

/// The interface's only way to the engine's long operations, so that each of them can be replaced.
///
/// All four may block, so call them from a worker. Problems come back inside their results.
struct KorvaneRuntimeDependencies {
    using Scan = std::function<ScanReport(std::span<const ScanLocation>, const ScanProgressCallback&,
                                          const std::stop_token&)>;
    using Cleanup = std::function<CleanResult(
        std::span<const CleanupCandidate>, std::span<const ScanLocation>, CleaningMode,
        const CleanupEligibilityPolicy&, const std::stop_token&, const CleanupObserver&)>;
    using Restore = std::function<RestoreResult(std::span<const CleanedItem>, std::span<const ScanLocation>,
                                                const CleanupEligibilityPolicy&, const std::stop_token&,
                                                const RestoreFailureObserver&)>;
    using RunningApplications = std::function<std::vector<AppCacheRunningApplicationIdentity>()>;
    /// Asked once for each call of a live operation.
    using FileManagerProvider = std::function<std::shared_ptr<const FileManager>()>;

    Scan scan;
    Cleanup cleanup;
    Restore restore;
    RunningApplications runningApplications;

    /// A new file manager for the real home.
    static std::shared_ptr<const FileManager> defaultFileManagerProvider();
    /// The user's Flatpak and Snap applications that run now, by the id that their caches are kept under.
    static std::vector<AppCacheRunningApplicationIdentity> runningContainerApplications();

    static KorvaneRuntimeDependencies
    live(RunningApplications runningApplications,
         const FileManagerProvider& fileManagerProvider = defaultFileManagerProvider);
    static Cleanup liveCleanup(FileManagerProvider fileManagerProvider = defaultFileManagerProvider);
    static Restore liveRestore(FileManagerProvider fileManagerProvider = defaultFileManagerProvider);
};

} // namespace korvane
