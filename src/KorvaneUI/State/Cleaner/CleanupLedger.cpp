#include "KorvaneUI/State/Cleaner/CleanupLedger.h"

#include <algorithm>

namespace korvane {

bool CleanupLedger::hasRestorableItems() const {
    return result_ && std::ranges::any_of(result_->cleanedItems, &CleanedItem::isRestoreAuthorized);
}

void CleanupLedger::add(CleanResult result, const SharedScanScope& scope) {
    if (!hasRestorableItems()) {
        *this = {};
    }
    std::vector<CleanedItem> items = result_ ? std::move(result_->cleanedItems) : std::vector<CleanedItem>();
    std::unordered_map<std::string, std::size_t> earlierPositions;
    for (std::size_t position = 0; position < items.size(); ++position) {
        earlierPositions.emplace(items[position].candidate.id, position);
    }
    for (CleanedItem& item : result.cleanedItems) {
        scopeByID_[item.candidate.id] = scope;
        if (const auto earlier = earlierPositions.find(item.candidate.id);
            earlier != earlierPositions.end()) {
            items[earlier->second] = std::move(item);
        } else {
            items.push_back(std::move(item));
        }
    }
    result.cleanedItems = std::move(items);
    result_ = std::move(result);
}

void CleanupLedger::remove(std::span<const RestoredCleanedItem> restoredItems) {
    if (!result_) {
        return;
    }
    for (const RestoredCleanedItem& restored : restoredItems) {
        scopeByID_.erase(restored.cleanedItem.candidate.id);
    }
    std::erase_if(result_->cleanedItems,
                  [&](const CleanedItem& item) { return !scopeByID_.contains(item.candidate.id); });
    if (result_->cleanedItems.empty()) {
        result_.reset();
    }
}

std::vector<RestoreBatch> CleanupLedger::batches(const CandidateIDs& ids) const {
    std::vector<RestoreBatch> batches;
    if (!result_) {
        return batches;
    }
    for (const CleanedItem& item : result_->cleanedItems) {
        if (item.isRestoreAuthorized() && ids.contains(item.candidate.id)) {
            const SharedScanScope& scope = scopeByID_.at(item.candidate.id);
            if (batches.empty() || batches.back().scope != scope) {
                batches.push_back({.scope = scope});
            }
            batches.back().items.push_back(item);
        }
    }
    return batches;
}

const CleanupAuditEntry* latestRestorableCleanAuditEntry(std::span<const CleanupAuditEntry> newestFirst) {
    const auto isOfDashboard = [](const CleanupAuditEntry& entry, CleanupAuditOperation operation) {
        return entry.source == CleanupAuditSource::cleanupDashboard && entry.operation == operation;
    };
    // The log's order says which run came last, where the clock may not.
    const auto restore = std::ranges::find_if(newestFirst, [&](const CleanupAuditEntry& entry) {
        return isOfDashboard(entry, CleanupAuditOperation::restore);
    });
    const auto clean = std::find_if(newestFirst.begin(), restore, [&](const CleanupAuditEntry& entry) {
        return isOfDashboard(entry, CleanupAuditOperation::clean) &&
               std::ranges::any_of(entry.cleanedItems, &CleanedItem::wasMovedToTrash);
    });
    return clean == restore ? nullptr : &*clean;
}

} // namespace korvane
