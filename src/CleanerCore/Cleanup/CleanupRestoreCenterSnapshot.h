#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Cleanup/CleanResult.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

/// One cleanup as the restore center shows it, by what its items recorded. The disk is not read.
struct CleanupRestoreCenterSnapshot {
    std::vector<CleanedItem> recentItems;
    std::vector<CleanedItem> trashMovedItems;
    std::vector<CleanedItem> restoreAuthorizedItems;
    std::int64_t failedItemCount = 0;
    bool wasCancelled = false;
    // These two are present for a cleanup from the audit log only.
    std::optional<CleanupAuditSource> auditSource;
    std::optional<Date> recordedAt;
    /// Never for a cleanup from the audit log: anybody may have edited that file.
    bool allowsRestoreAttempts = false;

    /// No result gives the empty snapshot.
    static CleanupRestoreCenterSnapshot of(const std::optional<CleanResult>& cleanResult);
    static CleanupRestoreCenterSnapshot of(const CleanupAuditEntry& auditEntry);

    std::int64_t recentItemCount() const { return std::ssize(recentItems); }
    std::int64_t trashMovedItemCount() const { return std::ssize(trashMovedItems); }
    std::int64_t trashMovedBytes() const;

    bool operator==(const CleanupRestoreCenterSnapshot&) const = default;
};

} // namespace korvane
