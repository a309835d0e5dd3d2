#include "KorvaneUI/State/Cleaner/CleanerWork.h"

#include "CleanerCore/Scan/AppCacheContextEnricher.h"
#include "CleanerCore/Scan/StorageProfiles.h"
#include "CleanerCore/Scan/StorageScanner.h"

#include <algorithm>

namespace korvane {
namespace {

template <class Item>
void append(std::vector<Item>& target, std::vector<Item> items) {
    std::ranges::move(items, std::back_inserter(target));
}

const FileURL& urlOf(const CleanupCandidate& candidate) {
    return candidate.url;
}

const FileURL& urlOf(const CleanedItem& item) {
    return item.candidate.url;
}

// Returns the items to hand on, and adds the others to the failures, telling `onFailed` of each.
template <class Item, class Failure>
std::vector<Item> splitByFolderAccess(std::vector<Item> items, const SecurityScopedAccess& access,
                                      std::vector<Failure>& failures, const auto& onFailed) {
    std::vector<Item> accessible;
    for (Item& item : items) {
        if (auto reason = access.refusal(urlOf(item))) {
            failures.push_back({std::move(item), std::move(*reason)});
            onFailed(failures.back());
        } else {
            accessible.push_back(std::move(item));
        }
    }
    return accessible;
}

std::vector<ScanLocation> builtInLocations(const ScanRequest& request, const FileManager& fileManager,
                                           const std::stop_token& stop) {
    const auto home = request.homeAccessBookmark ? request.homeAccessBookmark->effectiveHomeDirectory
                                                 : request.homeDirectory;
    std::optional<FileManager> ofOtherHome;
    if (home && *home != fileManager.layout().home) {
        ofOtherHome.emplace(HomeLayout::forHome(*home));
    }
    return StorageProfiles::locations(request.scanMode, ofOtherHome ? *ofOtherHome : fileManager,
                                      request.directModeAvailable, stop);
}

} // namespace

ScanLocationResolution resolveScanLocations(const ScanRequest& request, const FileManager& fileManager,
                                            const std::stop_token& stop) {
    auto custom = CustomScanFolderResolver::resolve(request.customFolders, fileManager);
    auto locations = builtInLocations(request, fileManager, stop);
    append(locations, std::move(custom.locations));
    return {std::move(locations), std::move(custom.skippedItems), std::move(custom.resolvedFolders),
            request.homeAccessBookmark};
}

bool ScanScope::holds(const FileURL& url) const {
    return std::ranges::any_of(locations,
                               [&](const ScanLocation& location) { return url.isInside(location.rootURL); });
}

CleanerWork CleanerWork::live(KorvaneRuntimeDependencies::RunningApplications runningApplications,
                              const KorvaneRuntimeDependencies::FileManagerProvider& fileManagerProvider) {
    return {KorvaneRuntimeDependencies::live(std::move(runningApplications), fileManagerProvider),
            fileManagerProvider};
}

std::optional<ScanOperationResult> CleanerWork::performScan(const ScanLocationResolver& resolveLocations,
                                                            const ScanProgressCallback& progress,
                                                            const std::stop_token& stop) const {
    const auto fileManager = fileManagerProvider();
    ScanLocationResolution resolution = resolveLocations(*fileManager, stop);
    const SecurityScopedAccess access(securityScopeHost, resolution.securityScopedFolders,
                                      resolution.homeAccessBookmark);
    CleanupEligibilityPolicy policy(resolution.locations, *fileManager,
                                    StorageScanner::Configuration().maximumInventoryItemsPerCandidate);
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    ScanReport report = dependencies.scan(resolution.locations, progress, stop);
    if (stop.stop_requested()) {
        return std::nullopt;
    }

    const auto hasContext = [](const CleanupCandidate& candidate) {
        return candidate.appCacheContext.has_value();
    };
    std::vector<AppCacheRunningApplicationIdentity> running;
    if (std::ranges::any_of(report.candidates, hasContext)) {
        running = dependencies.runningApplications();
    }
    report.candidates = AppCacheContextEnricher::enrich(std::move(report.candidates), running);
    append(report.skippedItems, std::move(resolution.skippedItems));
    append(report.skippedItems, access.skippedItems());

    ScanScope scope{std::move(resolution.locations), std::move(policy),
                    std::move(resolution.securityScopedFolders), std::move(resolution.homeAccessBookmark)};
    return ScanOperationResult{std::make_shared<const ScanScope>(std::move(scope)),
                               ScanReport::make(std::move(report))};
}

CleanResult CleanerWork::performCleanup(std::vector<CleanupCandidate> candidates, const ScanScope& scope,
                                        CleaningMode mode, const std::stop_token& stop,
                                        const CleanupObserver& observer) const {
    if (stop.stop_requested()) {
        return {.wasCancelled = true};
    }
    const SecurityScopedAccess access(securityScopeHost, scope.securityScopedFolders,
                                      scope.homeAccessBookmark);
    std::vector<FailedCleanItem> failures;
    const auto accessible = splitByFolderAccess(std::move(candidates), access, failures, observer);
    CleanResult result = dependencies.cleanup(accessible, scope.locations, mode,
                                              scope.cleanupEligibilityPolicy, stop, observer);
    append(failures, std::move(result.failedItems));
    result.failedItems = std::move(failures);
    return result;
}

RestoreResult CleanerWork::performRestore(std::span<const RestoreBatch> batches, const std::stop_token& stop,
                                          const RestoreFailureObserver& onFailed) const {
    RestoreResult total{.wasCancelled = stop.stop_requested()};
    for (const auto& [scope, items] : batches) {
        if (total.wasCancelled) {
            break;
        }
        const SecurityScopedAccess access(securityScopeHost, scope->securityScopedFolders,
                                          scope->homeAccessBookmark);
        const auto accessible = splitByFolderAccess(
            items, access, total.failedItems, [&](const FailedRestoreItem& failure) { onFailed(failure); });
        RestoreResult result = dependencies.restore(accessible, scope->locations,
                                                    scope->cleanupEligibilityPolicy, stop, onFailed);
        append(total.restoredItems, std::move(result.restoredItems));
        append(total.failedItems, std::move(result.failedItems));
        total.wasCancelled = result.wasCancelled;
    }
    return total;
}

} // namespace korvane
