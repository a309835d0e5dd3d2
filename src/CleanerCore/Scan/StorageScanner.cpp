#include "CleanerCore/Scan/StorageScanner.h"

#include "CleanerCore/Safety/SafePathPolicy.h"
#include "CleanerCore/Scan/ChildEvaluator.h"
#include "CleanerCore/Support/RunAhead.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace korvane {

namespace Reason = StorageScannerSkipReason;

/// One scan: the report so far, and where the scan stands. Only the calling thread touches it.
class StorageScanner::Run {
public:
    Run(const StorageScanner& scanner, std::span<const ScanLocation> locations, Date now,
        const ScanProgressCallback& progress, const std::stop_token& stop)
        : scanner_(scanner), locations_(locations), progress_(progress),
          stop_(stop), context_{scanner.fileManager_, scanner.configuration_, now} {
        for (const ScanLocation& location : locations) {
            if (context_.fileManager.isDirectory(location.rootURL)) {
                context_.locationRoots.push_back(location.rootURL);
            }
        }
        for (Mount& mount : context_.fileManager.mounts()) {
            context_.mountPoints.push_back(std::move(mount.point));
        }
    }

    ScanReport scan() && {
        if (progress_) {
            progress_(StorageScanProgress::idle());
        }
        std::unordered_set<FileURL> visitedRoots;
        for (const ScanLocation& location : locations_) {
            if (stop_.stop_requested()) {
                break;
            }
            reportProgress(location.rootURL, 0);
            const auto itemCount =
                visitedRoots.insert(location.rootURL).second ? visit(location) : std::nullopt;
            childrenInLocation_ = 0;
            ++completedLocations_;
            reportProgress(location.rootURL, itemCount.value_or(0), itemCount);
        }
        if (!stop_.stop_requested()) {
            reportProgress(std::nullopt, 0);
        }
        report_.scannedAt = scanner_.clock_();
        report_.hasCompletedScan = !stop_.stop_requested();
        return ScanReport::make(std::move(report_));
    }

private:
    /// The number of items taken; none when the location could not be listed.
    std::optional<std::int64_t> visit(const ScanLocation& location) {
        const FileURL& rootURL = location.rootURL;
        if (!context_.fileManager.isDirectory(rootURL)) {
            report_.skippedItems.push_back({rootURL, Reason::folderDoesNotExist});
            return std::nullopt;
        }
        try {
            SafePathPolicy::validateScanRoot(rootURL, context_.fileManager);
            if (location.depth == ScanDepth::directoryItself) {
                report_.skippedItems.push_back({rootURL, Reason::scanRootNotCandidate});
                ++completedItems_;
                return 1;
            }
            const Directory root = context_.fileManager.openDirectory(rootURL);
            return visitChildren(location, root, root.list());
        } catch (const CleaningError& refusal) {
            report_.skippedItems.push_back({rootURL, refusal.errorDescription()});
        } catch (const FileError&) {
            report_.skippedItems.push_back({rootURL, Reason::couldNotEnumerateFolder});
        }
        return std::nullopt;
    }

    std::int64_t visitChildren(const ScanLocation& location, const Directory& root,
                               Directory::Listing listing) {
        auto& names = listing.names;
        if (!location.includesHiddenFiles) {
            std::erase_if(names, isHiddenName);
        }
        const auto mark = std::ssize(report_.skippedItems);
        const ChildEvaluator evaluator(context_, location, root);
        const auto evaluate = [&](std::size_t index, const auto& post, const std::stop_token& stop) {
            return evaluator.evaluate(names[index], post, stop);
        };
        RunAhead<ChildEvaluator::Outcome, FileURL> outcomes(scanner_.executor_, names.size(), evaluate,
                                                            stop_);

        std::int64_t taken = 0;
        childrenInLocation_ = std::ssize(names);
        finishedChildren_ = 0;
        while (taken < std::ssize(names) && !stop_.stop_requested()) {
            const std::string& name = names[taken++];
            bool isCutShort = false;
            auto outcome = outcomes.takeNext([&](FileURL descendant) {
                if (!isCutShort) {
                    reportProgress(std::move(descendant), taken);
                }
                isCutShort = stop_.stop_requested();
            });
            // A worker may have finished the child before the scan was cancelled in the middle of it.
            if (!isCutShort) {
                record(std::move(outcome));
            }
            ++completedItems_;
            finishedChildren_ = taken;
            reportProgress(root.url().appending(name), taken);
        }

        if (listing.error) {
            report_.skippedItems.push_back(SkippedItem::of(*listing.error));
        }
        const auto needsAttention = [](const SkippedItem& item) {
            return Reason::needsAttention(item.reason);
        };
        if (!stop_.stop_requested() &&
            std::none_of(report_.skippedItems.begin() + mark, report_.skippedItems.end(), needsAttention)) {
            report_.scannedRoots.push_back(root.url());
        }
        return taken;
    }

    void record(ChildEvaluator::Outcome outcome) {
        std::move(outcome.skippedItems.begin(), outcome.skippedItems.end(),
                  std::back_inserter(report_.skippedItems));
        if (outcome.candidate) {
            report_.candidates.push_back(std::move(*outcome.candidate));
        }
    }

    void reportProgress(std::optional<FileURL> currentURL, std::int64_t itemsInLocation,
                        std::optional<std::int64_t> totalInLocation = std::nullopt) const {
        if (!progress_) {
            return;
        }
        const auto total = std::ssize(locations_);
        // A home may have one location, so the bar also moves with the children of the current one.
        double completed = static_cast<double>(completedLocations_);
        if (childrenInLocation_ > 0) {
            completed += static_cast<double>(finishedChildren_) / static_cast<double>(childrenInLocation_);
        }
        progress_(StorageScanProgress::make({
            .currentURL = std::move(currentURL),
            .completedLocations = completedLocations_,
            .totalLocations = total,
            .completedItems = completedItems_,
            .completedItemsInCurrentLocation = itemsInLocation,
            .totalItemsInCurrentLocation = totalInLocation,
            .foundCandidates = std::ssize(report_.candidates),
            .skippedItems = std::ssize(report_.skippedItems),
            .fractionCompleted = total == 0 ? 1 : completed / static_cast<double>(total),
        }));
    }

    const StorageScanner& scanner_;
    std::span<const ScanLocation> locations_;
    const ScanProgressCallback& progress_;
    const std::stop_token& stop_;
    ChildEvaluator::Context context_;
    ScanReport report_;
    std::int64_t completedLocations_ = 0;
    std::int64_t completedItems_ = 0;
    /// Of the location being listed; 0 outside its listing.
    std::int64_t childrenInLocation_ = 0;
    std::int64_t finishedChildren_ = 0;
};

StorageScanner::StorageScanner(const FileManager& fileManager, Configuration configuration,
                               Executor* executor, Clock clock)
    : fileManager_(fileManager),
      configuration_{std::max<std::int64_t>(configuration.maximumInventoryItemsPerCandidate, 1),
                     std::max<std::int64_t>(configuration.inventoryProgressItemInterval, 1)},
      executor_(executor), clock_(std::move(clock)) {}

ScanReport StorageScanner::scan(std::span<const ScanLocation> locations, Date now,
                                const ScanProgressCallback& progress, const std::stop_token& stop) const {
    return Run(*this, locations, now, progress, stop).scan();
}

} // namespace korvane
