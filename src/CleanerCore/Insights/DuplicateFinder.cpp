#include "CleanerCore/Insights/DuplicateFinder.h"

#include "CleanerCore/Insights/FileDigests.h"
#include "CleanerCore/Insights/InsightOrders.h"
#include "CleanerCore/Insights/InsightRoots.h"
#include "CleanerCore/Safety/ProtectedUserData.h"
#include "CleanerCore/Support/RunAhead.h"

#include <algorithm>
#include <map>
#include <variant>

namespace korvane {
namespace {

namespace Reason = StorageScannerSkipReason;

using Records = std::vector<const FileRecord*>;

/// A file on its way through a stage, or its place among the skipped items once it has dropped out. Keeping
/// both in one list keeps the skipped items in order, although all hashing waits until the end.
struct Entry {
    const FileRecord* record = nullptr;
    std::optional<std::string> digest;
    std::optional<SkippedItem> skippedItem;
};

struct Budget {
    std::int64_t files;
    std::int64_t bytes;

    /// What is taken stays spent, whether or not the file can then be read.
    bool take(std::int64_t fileBytes) {
        if (files == 0 || fileBytes > bytes) {
            return false;
        }
        --files;
        bytes -= fileBytes;
        return true;
    }
};

class DuplicateFinder {
public:
    explicit DuplicateFinder(const InsightScanContext& scan) : scan_(scan) {}

    DuplicateSearchResult find(std::span<const FileRecord> records) && {
        for (auto& [size, sameSize] : sizeGroups(records)) {
            if (isTruncated_ || scan_.stop.stop_requested()) {
                break;
            }
            planHashes(digested(planFingerprints(std::move(sameSize)), sampledFingerprint));
        }

        std::map<std::string, Records> byContent;
        for (Entry& entry : digested(std::move(hashPlan_), contentHash)) {
            if (entry.skippedItem) {
                scan_.skippedItems.push_back(std::move(*entry.skippedItem));
            } else if (entry.digest) {
                byContent[*entry.digest].push_back(entry.record);
            }
        }
        return {groupsOf(byContent), isTruncated_};
    }

private:
    std::map<std::int64_t, Records, std::greater<>> sizeGroups(std::span<const FileRecord> records) const {
        std::map<std::int64_t, Records, std::greater<>> bySize;
        for (const FileRecord& record : records) {
            if (!record.isDirectory() && record.logicalSizeBytes() >= limits_.minimumDuplicateFileBytes) {
                bySize[record.logicalSizeBytes()].push_back(&record);
            }
        }
        std::erase_if(bySize, [](const auto& group) { return group.second.size() < 2; });
        return bySize;
    }

    std::vector<Entry> planFingerprints(Records sameSize) {
        std::ranges::stable_sort(sameSize, recordOrder);
        if (std::ssize(sameSize) > limits_.maximumResultCount) {
            sameSize.resize(limits_.maximumResultCount);
            isTruncated_ = true;
        }
        std::vector<Entry> plan;
        for (const FileRecord* record : sameSize) {
            if (isProtectedUserDataPath(record->url, layout_)) {
                const FileURL place = protectedSkipLocation(record->url, layout_.home, layout_);
                plan.push_back({.skippedItem = SkippedItem{place, Reason::protectedUserDataPath}});
            } else if (fingerprintBudget_.take(sampledBytes(*record))) {
                plan.push_back({.record = record});
            } else {
                plan.push_back(
                    {.skippedItem = SkippedItem{record->url, Reason::duplicateFingerprintBudgetExceeded}});
                isTruncated_ = true;
                break;
            }
        }
        return plan;
    }

    void planHashes(const std::vector<Entry>& fingerprinted) {
        std::map<std::string, int> counts;
        for (const Entry& entry : fingerprinted) {
            if (entry.skippedItem) {
                hashPlan_.push_back(entry);
            } else if (entry.digest) {
                ++counts[*entry.digest];
            }
        }
        for (const Entry& entry : fingerprinted) {
            if (!entry.digest || counts[*entry.digest] < 2) {
                continue;
            }
            const FileRecord& record = *entry.record;
            if (record.logicalSizeBytes() > limits_.maximumDuplicateFullHashBytesPerFile) {
                hashPlan_.push_back(
                    {.skippedItem = SkippedItem{record.url, Reason::duplicateHashBudgetExceeded}});
                isTruncated_ = true;
            } else if (hashBudget_.take(record.logicalSizeBytes())) {
                hashPlan_.push_back({.record = &record});
            } else {
                isTruncated_ = true;
                break;
            }
        }
    }

    std::vector<Entry> digested(std::vector<Entry> plan, decltype(contentHash)& digestOf) const {
        const auto read = [&](std::size_t index, const auto&, const std::stop_token& stop) {
            Entry entry = std::move(plan[index]);
            try {
                if (entry.record && !stop.stop_requested()) {
                    entry.digest = digestOf(*entry.record, scan_.fileManager, stop);
                }
            } catch (const std::runtime_error& error) {
                entry.skippedItem = SkippedItem{entry.record->url, error.what()};
            }
            return entry;
        };
        RunAhead<Entry, std::monostate> readings(scan_.executor, plan.size(), read, scan_.stop);
        std::vector<Entry> entries;
        while (entries.size() < plan.size()) {
            entries.push_back(readings.takeNext({}));
        }
        return entries;
    }

    std::vector<DuplicateFileGroup> groupsOf(const std::map<std::string, Records>& byContent) const {
        std::vector<DuplicateFileGroup> groups;
        for (const auto& [digest, copies] : byContent) {
            DuplicateFileGroup group{.id = digest, .sizeBytes = copies.front()->logicalSizeBytes()};
            for (const FileRecord* copy : copies) {
                group.files.push_back(copy->insight(FileInsightKind::duplicate, {}, scan_.fileManager));
            }
            // Only now is it known how many of the names are different files.
            group = DuplicateFileGroup::make(std::move(group), layout_);
            for (FileInsight& file : group.files) {
                file.detail = "Duplicate set · " + std::to_string(group.files.size()) + " copies";
            }
            if (group.hasExtraCopies()) {
                groups.push_back(std::move(group));
            }
        }
        std::ranges::stable_sort(groups, groupOrder);
        groups.resize(std::min<std::int64_t>(std::ssize(groups), limits_.maximumResultCount));
        return groups;
    }

    const InsightScanContext& scan_;
    const InsightScanConfiguration& limits_ = scan_.configuration;
    const HomeLayout& layout_ = scan_.fileManager.layout();
    Budget fingerprintBudget_{limits_.maximumDuplicateFingerprintFiles,
                              limits_.maximumDuplicateFingerprintBytes};
    Budget hashBudget_{limits_.maximumDuplicateHashFiles, limits_.maximumDuplicateHashBytes};
    std::vector<Entry> hashPlan_;
    /// Once a limit is met, no smaller size is looked at.
    bool isTruncated_ = false;
};

} // namespace

DuplicateSearchResult findDuplicates(std::span<const FileRecord> records, const InsightScanContext& scan) {
    return DuplicateFinder(scan).find(records);
}

} // namespace korvane
