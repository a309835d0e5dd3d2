#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"

#include <cstdint>
#include <optional>

namespace korvane {

/// What one recorded cleanup did to the user's storage.
struct CleanupStorageImpactReport {
    CleanupAuditSource source = CleanupAuditSource::cleanupDashboard;
    std::optional<CleaningMode> mode;
    Date occurredAt;
    std::int64_t requestedItemCount = 0;
    std::int64_t succeededItemCount = 0;
    std::int64_t failedItemCount = 0;
    std::int64_t expectedBytes = 0;
    std::int64_t affectedBytes = 0;
    bool wasCancelled = false;

    /// Floors the five numbers at 0.
    static CleanupStorageImpactReport make(CleanupStorageImpactReport fields);
    /// None for a restore.
    static std::optional<CleanupStorageImpactReport> of(const CleanupAuditEntry& auditEntry);

    /// These still take up room until the Trash is emptied.
    std::int64_t movedToTrashBytes() const { return mode == CleaningMode::moveToTrash ? affectedBytes : 0; }
    std::int64_t reclaimedBytes() const {
        return mode == CleaningMode::deletePermanently ? affectedBytes : 0;
    }
    /// Expected, but neither moved nor removed.
    std::int64_t pendingBytes() const;
    /// From 0 to 1.
    double completionFraction() const;

    bool operator==(const CleanupStorageImpactReport&) const = default;
};

} // namespace korvane
