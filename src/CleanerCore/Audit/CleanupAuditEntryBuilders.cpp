#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Support/Totals.h"

#include <algorithm>
#include <span>

namespace korvane {
namespace {

template <class Item>
std::span<const Item> firstOf(const std::vector<Item>& items, std::size_t limit) {
    return {items.data(), std::min(items.size(), limit)};
}

std::vector<std::string> sampleTexts(const auto& items, auto textOf) {
    std::vector<std::string> texts;
    for (const auto& item : firstOf(items, CleanupAuditEntry::maximumRecordedTexts)) {
        texts.push_back(std::invoke(textOf, item));
    }
    return texts;
}

} // namespace

CleanupAuditEntry CleanupAuditEntry::forClean(const CleanResult& cleanResult, CleaningMode mode,
                                              const std::vector<CleanupCandidate>& requestedCandidates,
                                              CleanupAuditSource source, Date occurredAt) {
    const auto& cleaned = cleanResult.cleanedItems;
    const auto recorded = firstOf(cleaned, maximumRecordedCleanedItems);
    return {
        .id = Uuid::random(),
        .occurredAt = occurredAt,
        .operation = CleanupAuditOperation::clean,
        .source = source,
        .mode = mode,
        .requestedItemCount = std::ssize(requestedCandidates),
        .requestedBytes = saturatingSum(requestedCandidates, &CleanupCandidate::sizeBytes),
        .succeededItemCount = std::ssize(cleaned),
        .failedItemCount = std::ssize(cleanResult.failedItems),
        .affectedBytes = saturatingSum(cleaned, &CleanedItem::sizeBytes),
        .wasCancelled = cleanResult.wasCancelled,
        .samplePaths = sampleTexts(cleaned, [](const auto& item) { return item.candidate.url.text(); }),
        .failureReasons = sampleTexts(cleanResult.failedItems, &FailedCleanItem::reason),
        .cleanedItems = {recorded.begin(), recorded.end()},
    };
}

CleanupAuditEntry CleanupAuditEntry::forRestore(const RestoreResult& restoreResult,
                                                const std::vector<CleanedItem>& requestedItems,
                                                CleanupAuditSource source, Date occurredAt) {
    const auto& restored = restoreResult.restoredItems;
    return {
        .id = Uuid::random(),
        .occurredAt = occurredAt,
        .operation = CleanupAuditOperation::restore,
        .source = source,
        .requestedItemCount = std::ssize(requestedItems),
        .requestedBytes = saturatingSum(requestedItems, &CleanedItem::sizeBytes),
        .succeededItemCount = std::ssize(restored),
        .failedItemCount = std::ssize(restoreResult.failedItems),
        .affectedBytes =
            saturatingSum(restored, [](const auto& item) { return item.cleanedItem.sizeBytes(); }),
        .wasCancelled = restoreResult.wasCancelled,
        .samplePaths = sampleTexts(restored, [](const auto& item) { return item.restoredURL.text(); }),
        .failureReasons = sampleTexts(restoreResult.failedItems, &FailedRestoreItem::reason),
    };
}

} // namespace korvane
