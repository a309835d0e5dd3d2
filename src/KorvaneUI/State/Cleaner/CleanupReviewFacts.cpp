#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"

#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"

#include <algorithm>
#include <map>
#include <set>

namespace korvane {

std::int64_t homeReviewCandidateCount(const ScanReport& report) {
    return std::ranges::count_if(
        report.candidates, [](const CleanupCandidate& candidate) { return !candidate.isSelectedByDefault; });
}

std::vector<CleanupAuditEntry> combinedAuditEntries(std::span<const CleanupAuditEntry> cleanerEntries,
                                                    std::span<const CleanupAuditEntry> insightsEntries) {
    std::map<Uuid, std::size_t> positionByID;
    std::vector<CleanupAuditEntry> entries;
    for (const auto list : {cleanerEntries, insightsEntries}) {
        for (const CleanupAuditEntry& entry : list) {
            if (const auto found = positionByID.find(entry.id); found != positionByID.end()) {
                entries[found->second] = entry;
            } else {
                positionByID.emplace(entry.id, entries.size());
                entries.push_back(entry);
            }
        }
    }
    // Both lists are the one log's, whose order says which run came last; their times may not.
    return entries;
}

std::vector<SkippedItem> permissionRelatedSkippedItems(std::span<const SkippedItem> cleanerSkippedItems,
                                                       std::span<const SkippedItem> insightsSkippedItems) {
    std::vector<SkippedItem> items = StoragePermissionAdvisor::permissionRelatedItems(cleanerSkippedItems);
    std::ranges::move(StoragePermissionAdvisor::permissionRelatedItems(insightsSkippedItems),
                      std::back_inserter(items));
    return items;
}

bool showsAccessGuidance(std::span<const SkippedItem> permissionRelatedItems, bool hasCustomFolders) {
    return !permissionRelatedItems.empty() || hasCustomFolders;
}

std::vector<CleanupAuditEntry> entriesAsTheTrashHolds(std::span<const CleanupAuditEntry> entries,
                                                      const std::function<bool(const CleanedItem&)>& isGone) {
    std::vector<CleanupAuditEntry> held(entries.begin(), entries.end());
    for (CleanupAuditEntry& entry : held) {
        std::erase_if(entry.cleanedItems, isGone);
    }
    return held;
}

CleanupRestoreCenterSnapshot restoreCenterSnapshot(const std::optional<CleanResult>& lastCleanResult,
                                                   std::span<const CleanupAuditEntry> combinedEntries) {
    if (lastCleanResult) {
        auto snapshot = CleanupRestoreCenterSnapshot::of(lastCleanResult);
        if (snapshot.trashMovedItemCount() > 0) {
            return snapshot;
        }
    }
    // The log's order says which run came last, where the clock may not.
    std::set<CleanupAuditSource> restored;
    for (const CleanupAuditEntry& entry : combinedEntries) {
        if (entry.operation == CleanupAuditOperation::restore) {
            restored.insert(entry.source);
        } else if (!restored.contains(entry.source) &&
                   std::ranges::any_of(entry.cleanedItems, &CleanedItem::wasMovedToTrash)) {
            return CleanupRestoreCenterSnapshot::of(entry);
        }
    }
    return CleanupRestoreCenterSnapshot::of(std::optional<CleanResult>());
}

} // namespace korvane
