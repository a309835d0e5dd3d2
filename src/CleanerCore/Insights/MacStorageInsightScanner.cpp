#include "CleanerCore/Insights/MacStorageInsightScanner.h"

#include "CleanerCore/Insights/DuplicateFinder.h"
#include "CleanerCore/Insights/InsightOrders.h"
#include "CleanerCore/Insights/InsightRoots.h"
#include "CleanerCore/Insights/InsightWalk.h"
#include "CleanerCore/Insights/MacStorageInsightCleanupAllowance.h"
#include "CleanerCore/Insights/SecurityFindings.h"
#include "CleanerCore/Insights/TopRankedHeap.h"

#include <unordered_set>

namespace korvane {
namespace {

/// Picks the largest files for a list. One that may still be in use becomes a skipped item, once.
class FileReview {
public:
    FileReview(std::span<const FileRecord> records, Date now, const InsightScanContext& scan)
        : records_(records), now_(now), scan_(scan) {}

    std::vector<FileInsight> largest(FileInsightKind kind, const char* detail,
                                     const std::function<bool(const FileRecord&)>& belongs) {
        TopRankedHeap<const FileRecord*> heap(limits_.maximumResultCount, recordOrder);
        for (const FileRecord& record : records_) {
            if (record.isDirectory() || !belongs(record)) {
                continue;
            }
            if (!isRecent(record)) {
                heap.insert(&record);
            } else if (recent_.insert(&record).second && !isTruncated()) {
                scan_.skippedItems.push_back({record.url, StorageScannerSkipReason::recentlyModified});
            }
        }
        std::vector<FileInsight> files;
        for (const FileRecord* record : std::move(heap).sorted()) {
            files.push_back(record->insight(kind, detail, scan_.fileManager));
        }
        return files;
    }

    /// There were more recent files than may be named.
    bool isTruncated() const { return std::ssize(recent_) > limits_.maximumRecentReviewSkippedItems; }

private:
    bool isRecent(const FileRecord& record) const {
        return limits_.minimumReviewFileAge > 0 &&
               record.lastModified() > now_ - limits_.minimumReviewFileAge;
    }

    std::span<const FileRecord> records_;
    Date now_;
    const InsightScanContext& scan_;
    const InsightScanConfiguration& limits_ = scan_.configuration;
    std::unordered_set<const FileRecord*> recent_;
};

} // namespace

MacStorageInsightScanner::MacStorageInsightScanner(const FileManager& fileManager,
                                                   Configuration configuration, Executor* executor,
                                                   Clock clock, SnapshotProvider snapshotProvider)
    : fileManager_(fileManager), configuration_(Configuration::make(configuration)), executor_(executor),
      clock_(std::move(clock)), snapshotProvider_(std::move(snapshotProvider)) {}

MacStorageInsightReport MacStorageInsightScanner::scan(const std::stop_token& stop) const {
    MacStorageInsightReport report{.scannedAt = clock_()};
    const InsightScanContext context{fileManager_, configuration_, report.skippedItems, executor_, stop};

    InsightWalkResult walked = walkInsightRoots(insightRoots(fileManager_), context);
    report.heatmapItems = std::move(walked.mapItems);

    FileReview review(walked.records, report.scannedAt, context);
    report.largeFiles = review.largest(FileInsightKind::largeFile, "Large file", [&](const auto& record) {
        return record.allocatedSizeBytes >= configuration_.minimumLargeFileBytes;
    });
    // The downloads folder is no root of its own when it lies in another user folder.
    report.downloadFiles =
        review.largest(FileInsightKind::download, "Downloads item", [&](const auto& record) {
            return isInUserFolder(record.url, UserFolderKind::downloads, fileManager_.layout());
        });

    DuplicateSearchResult duplicates = findDuplicates(walked.records, context);
    report.duplicateGroups = std::move(duplicates.groups);
    report.securityFindings =
        securityFindings(walked.records, configuration_.maximumResultCount, fileManager_);

    report.isTruncated = walked.isTruncated || review.isTruncated() || duplicates.isTruncated;
    report.systemSnapshot = snapshotProvider_();
    report.hasCompletedScan = !stop.stop_requested();
    return MacStorageInsightReport::make(std::move(report));
}

std::vector<ScanLocation> MacStorageInsightScanner::cleanupAllowedLocations(const FileManager& fileManager) {
    std::vector<ScanLocation> locations;
    for (const FileURL& root : insightCleanupRoots(fileManager)) {
        locations.push_back({.rootURL = root,
                             .category = CleanupCategory::customFolder,
                             .displayName = insightDisplayPath(root, fileManager.layout()),
                             .safety = CleanupSafety::manualReview});
    }
    return locations;
}

bool MacStorageInsightScanner::isCleanupAllowed(const FileURL& url, const FileManager& fileManager) {
    return MacStorageInsightCleanupAllowance(cleanupAllowedLocations(fileManager), fileManager).allows(url);
}

} // namespace korvane
