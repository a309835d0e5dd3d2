#include "CleanerCore/Scan/StorageScanner.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

namespace korvane {

struct MacInsightsViewModel::ScanResult {
    MacStorageInsightReport report;
    FileURL activeHomeDirectory;
    std::shared_ptr<const FileManager> fileManager;
    std::optional<ResolvedHomeAccessBookmark> activeHomeAccessBookmark;
    std::optional<SkippedItem> homeAccessSkippedItem;
};

void MacInsightsViewModel::startScan(const std::optional<ResolvedHomeAccessBookmark>& homeAccessBookmark) {
    const auto generation = operations_.beginOperation();
    const FileURL home = homeAccessBookmark ? homeAccessBookmark->effectiveHomeDirectory : homeDirectory_;
    operations_.run(
        [&work = work_, home, homeAccessBookmark,
         configuration = scannerConfiguration_](const std::stop_token& stop) {
            auto fileManager = work.fileManagerForHome(home);
            const SecurityScopedAccess access(work.securityScopeHost, {}, homeAccessBookmark);
            auto report = work.insightScanProvider(*fileManager, configuration, stop);
            std::optional<SkippedItem> skipped;
            if (!access.skippedItems().empty()) {
                skipped = access.skippedItems().back();
            }
            return ScanResult{std::move(report), home, std::move(fileManager), homeAccessBookmark,
                              std::move(skipped)};
        },
        [this, generation](ScanResult result, const std::stop_token& stop) {
            // Whoever cancelled the scan has already set the state it wants.
            if (!stop.stop_requested()) {
                completeScan(generation, std::move(result));
            }
        });
    setPhase(Phase::scanning);
    setMessages(std::nullopt, std::nullopt);
    setLastScanWasCancelled(false);
    setLastCleanResult(std::nullopt);
}

void MacInsightsViewModel::completeScan(ViewModelAsyncOperationCoordinator::Generation generation,
                                        ScanResult result) {
    if (!operations_.isCurrent(generation)) {
        return;
    }
    activeHomeDirectory_ = std::move(result.activeHomeDirectory);
    activeFileManager_ = std::move(result.fileManager);
    activeHomeAccessBookmark_ = std::move(result.activeHomeAccessBookmark);
    applyScanResult(std::move(result.report));
    recordSystemSnapshot(report_.systemSnapshot, true);
    if (result.homeAccessSkippedItem) {
        setMessages(QString::fromStdString(result.homeAccessSkippedItem->reason), noticeMessage_);
    }
    setPhase(Phase::ready);
}

void MacInsightsViewModel::cancelScan() {
    operations_.cancelCurrentTask();
    if (phase_ != Phase::scanning) {
        return;
    }
    setLastScanWasCancelled(true);
    setPhase(restingPhase());
}

void MacInsightsViewModel::updateHomeAccess() {
    operations_.beginOperation();
    activeHomeDirectory_ = homeDirectory_;
    activeFileManager_ = homeFileManager_;
    applyScanResult(MacStorageInsightReport::empty());
    setPhase(Phase::idle);
    setMessages(std::nullopt, std::nullopt);
    setLastScanWasCancelled(false);
    setLastCleanResult(std::nullopt);
    activeHomeAccessBookmark_.reset();
}

// Everything that selection and cleanup look up is derived here, once, and describes the report shown.
void MacInsightsViewModel::applyScanResult(MacStorageInsightReport report) {
    report_ = std::move(report);
    publishSystemSnapshot(report_.systemSnapshot);

    const std::vector<const FileInsight*> files = report_.allFiles();
    const HomeLayout& layout = activeFileManager_->layout();
    fileByID_.clear();
    for (const FileInsight* file : files) {
        fileByID_.try_emplace(file->id, file);
    }
    duplicateKeeperIDs_.clear();
    duplicateKeeperRecommendationByFileID_.clear();
    blockedCleanupPaths_.clear();
    duplicateByExtraPath_.clear();
    for (const FileInsight& finding : report_.securityFindings) {
        blockedCleanupPaths_.insert(finding.url);
    }
    for (const DuplicateFileGroup& group : report_.duplicateGroups) {
        const FileInsight* keeper = group.keeper();
        if (!keeper) {
            continue;
        }
        duplicateKeeperIDs_.insert(keeper->id);
        blockedCleanupPaths_.insert(keeper->url);
        if (auto recommendation = group.keeperRecommendation(layout)) {
            duplicateKeeperRecommendationByFileID_.try_emplace(recommendation->keeperID, *recommendation);
        }
        for (const FileInsight& extra : group.extraFiles()) {
            duplicateByExtraPath_.try_emplace(extra.url, HashedDuplicate{*keeper, extra, group.id});
        }
    }

    cleanupAllowedLocations_ = MacStorageInsightScanner::cleanupAllowedLocations(*activeFileManager_);
    cleanupEligibilityPolicy_ = std::make_shared<const CleanupEligibilityPolicy>(
        cleanupAllowedLocations_, *activeFileManager_,
        StorageScanner::Configuration{}.maximumInventoryItemsPerCandidate);
    std::vector<FileURL> urls;
    urls.reserve(files.size());
    for (const FileInsight* file : files) {
        urls.push_back(file->url);
    }
    const auto eligible = cleanupEligibilityPolicy_->eligiblePaths(urls, *activeFileManager_);
    selectableFileIDs_.clear();
    for (const FileInsight* file : files) {
        if (!blockedCleanupPaths_.contains(file->url) && eligible.contains(file->url)) {
            selectableFileIDs_.insert(file->id);
        }
    }
    std::erase_if(selectedIDs_, [&](const std::string& id) {
        return !fileByID_.contains(id) || !selectableFileIDs_.contains(id);
    });
    emit reportChanged();
    recomputeSelection(true, {}, {});
}

} // namespace korvane
