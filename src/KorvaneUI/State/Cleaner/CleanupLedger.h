#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "KorvaneUI/State/Cleaner/CandidateList.h"
#include "KorvaneUI/State/Cleaner/CleanerWork.h"

#include <unordered_map>

namespace korvane {

/// What the cleanups since launch moved. Each item keeps the scope that it was cleaned in, since a later
/// scan may look elsewhere.
class CleanupLedger {
public:
    /// Its failures and its cancellation are those of the latest cleanup alone.
    const std::optional<CleanResult>& lastCleanResult() const { return result_; }
    bool hasRestorableItems() const;

    /// Earlier items stay while any of them can be restored. One that was cleaned again is replaced.
    void add(CleanResult result, const SharedScanScope& scope);
    void remove(std::span<const RestoredCleanedItem> restoredItems);

    /// Those of the items that can be restored, in their order.
    std::vector<RestoreBatch> batches(const CandidateIDs& ids) const;

private:
    std::optional<CleanResult> result_;
    std::unordered_map<std::string, SharedScanScope> scopeByID_;
};

/// The newest cleanup of the dashboard that moved something to the Trash, unless it has restored since.
const CleanupAuditEntry* latestRestorableCleanAuditEntry(std::span<const CleanupAuditEntry> newestFirst);

} // namespace korvane
