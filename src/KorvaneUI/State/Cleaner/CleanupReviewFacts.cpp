#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"

#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"

#include <algorithm>
#include <map>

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
    // The chain links each entry to the next in the log's own order, also among entries of one instant.
    std::ranges::sort(entries, CleanupAuditEntry::auditLogOrder);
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

CleanupRestoreCenterSnapshot restoreCenterSnapshot(const std::optional<CleanResult>& lastCleanResult,
                                                   std::span<const CleanupAuditEntry> combinedEntries) {
    if (lastCleanResult) {
        auto snapshot = CleanupRestoreCenterSnapshot::of(lastCleanResult);
        if (snapshot.trashMovedItemCount() > 0) {
            return snapshot;
        }
    }
    std::map<CleanupAuditSource, Date> latestRestore;
    for (const CleanupAuditEntry& entry : combinedEntries) {
        if (entry.operation != CleanupAuditOperation::restore)
            continue;
        auto [place, added] = latestRestore.emplace(entry.source, entry.occurredAt);
        if (!added)
            place->second = std::max(place->second, entry.occurredAt);
    }
    for (const CleanupAuditEntry& entry : combinedEntries) {
        if (entry.operation != CleanupAuditOperation::clean ||
            std::ranges::none_of(entry.cleanedItems, &CleanedItem::wasMovedToTrash)) {
            continue;
        }
        const auto restore = latestRestore.find(entry.source);
        if (restore == latestRestore.end() || entry.occurredAt > restore->second) {
            return CleanupRestoreCenterSnapshot::of(entry);
        }
    }
    return CleanupRestoreCenterSnapshot::of(std::optional<CleanResult>());
}

} // namespace korvane
