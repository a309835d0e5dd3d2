#include "CleanerCore/Cleanup/CleanupRestoreCenterSnapshot.h"

#include "CleanerCore/Support/Totals.h"

namespace korvane {
namespace {

CleanupRestoreCenterSnapshot listing(const std::vector<CleanedItem>& items) {
    CleanupRestoreCenterSnapshot snapshot{.recentItems = items};
    for (const CleanedItem& item : items) {
        if (item.wasMovedToTrash()) {
            snapshot.trashMovedItems.push_back(item);
        }
        if (item.isRestoreAuthorized()) {
            snapshot.restoreAuthorizedItems.push_back(item);
        }
    }
    return snapshot;
}

} // namespace

CleanupRestoreCenterSnapshot CleanupRestoreCenterSnapshot::of(const std::optional<CleanResult>& cleanResult) {
    if (!cleanResult) {
        return {};
    }
    auto snapshot = listing(cleanResult->cleanedItems);
    snapshot.failedItemCount = std::ssize(cleanResult->failedItems);
    snapshot.wasCancelled = cleanResult->wasCancelled;
    snapshot.allowsRestoreAttempts = true;
    return snapshot;
}

CleanupRestoreCenterSnapshot CleanupRestoreCenterSnapshot::of(const CleanupAuditEntry& auditEntry) {
    auto snapshot = listing(auditEntry.cleanedItems);
    snapshot.failedItemCount = atLeastZero(auditEntry.failedItemCount);
    snapshot.wasCancelled = auditEntry.wasCancelled;
    snapshot.auditSource = auditEntry.source;
    snapshot.recordedAt = auditEntry.occurredAt;
    return snapshot;
}

std::int64_t CleanupRestoreCenterSnapshot::trashMovedBytes() const {
    return atLeastZero(saturatingSum(trashMovedItems, &CleanedItem::sizeBytes));
}

} // namespace korvane
