#pragma once

#include "CleanerCore/Scan/CleanupScanMode.h"
#include "KorvaneApplication/KorvaneRuntimeDependencies.h"
#include "KorvaneUI/State/Operations/SecurityScopedAccess.h"

#include <memory>
#include <optional>

// What the cleaner's operations do on their worker threads. Nothing here touches the view model.
namespace korvane {

struct ScanLocationResolution {
    std::vector<ScanLocation> locations;
    /// The roots that did not resolve.
    std::vector<SkippedItem> skippedItems;
    std::vector<ResolvedCustomScanFolder> securityScopedFolders;
    std::optional<ResolvedHomeAccessBookmark> homeAccessBookmark;
};

using ScanLocationResolver =
    std::function<ScanLocationResolution(const FileManager&, const std::stop_token&)>;

struct ScanRequest {
    CleanupScanMode scanMode = CleanupScanMode::standard;
    /// None for the user's own. A home grant overrides it.
    std::optional<FileURL> homeDirectory;
    std::vector<CustomScanFolder> customFolders;
    std::optional<ResolvedHomeAccessBookmark> homeAccessBookmark;
    bool directModeAvailable = false;
};

/// The built-in locations, then the custom folders.
ScanLocationResolution resolveScanLocations(const ScanRequest& request, const FileManager& fileManager,
                                            const std::stop_token& stop);

/// Where one scan looked, and so where its candidates may be cleaned and put back.
struct ScanScope {
    std::vector<ScanLocation> locations;
    CleanupEligibilityPolicy cleanupEligibilityPolicy;
    std::vector<ResolvedCustomScanFolder> securityScopedFolders;
    std::optional<ResolvedHomeAccessBookmark> homeAccessBookmark;

    bool holds(const FileURL& url) const;
};

using SharedScanScope = std::shared_ptr<const ScanScope>;

struct ScanOperationResult {
    SharedScanScope scope;
    ScanReport report;
};

/// Cleaned items that came from one scan.
struct RestoreBatch {
    SharedScanScope scope;
    std::vector<CleanedItem> items;
};

/// The engine and the host, as the cleaner reaches them.
struct CleanerWork {
    KorvaneRuntimeDependencies dependencies;
    KorvaneRuntimeDependencies::FileManagerProvider fileManagerProvider =
        KorvaneRuntimeDependencies::defaultFileManagerProvider;
    SecurityScopeHost securityScopeHost;

    static CleanerWork live(KorvaneRuntimeDependencies::RunningApplications runningApplications,
                            const KorvaneRuntimeDependencies::FileManagerProvider& fileManagerProvider =
                                KorvaneRuntimeDependencies::defaultFileManagerProvider);

    /// None when it was cancelled.
    std::optional<ScanOperationResult> performScan(const ScanLocationResolver& resolveLocations,
                                                   const ScanProgressCallback& progress,
                                                   const std::stop_token& stop) const;

    // In both, what lies in a folder that could not be opened fails first, and the engine gets the rest.
    CleanResult performCleanup(std::vector<CleanupCandidate> candidates, const ScanScope& scope,
                               CleaningMode mode, const std::stop_token& stop,
                               const CleanupObserver& observer = {}) const;
    RestoreResult performRestore(std::span<const RestoreBatch> batches, const std::stop_token& stop,
                                 const RestoreFailureObserver& onFailed = {}) const;
};

} // namespace korvane
