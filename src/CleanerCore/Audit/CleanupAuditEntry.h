#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "CleanerCore/Cleanup/CleaningMode.h"
#include "Host/Date.h"
#include "Host/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class CleanupAuditOperation { clean, restore };

constexpr auto rawValues(CleanupAuditOperation) {
    return rawValueList("clean", "restore");
}

enum class CleanupAuditSource { cleanupDashboard, macInsights, iOSSandbox };

constexpr auto rawValues(CleanupAuditSource) {
    return rawValueList("cleanupDashboard", "macInsights", "iOSSandbox");
}

struct CleanupAuditChainLink {
    std::string entryDigest;
    /// Of the entry that was next older when this one was linked.
    std::optional<std::string> previousEntryDigest;

    bool operator==(const CleanupAuditChainLink&) const = default;
};

/// The lasting record of one cleanup or restore. The counts describe the whole run; the lists are samples.
struct CleanupAuditEntry {
    static constexpr std::size_t maximumRecordedCleanedItems = 20;
    static constexpr std::size_t maximumRecordedTexts = 5;

    Uuid id;
    Date occurredAt;
    CleanupAuditOperation operation = CleanupAuditOperation::clean;
    CleanupAuditSource source = CleanupAuditSource::cleanupDashboard;
    /// Absent for a restore.
    std::optional<CleaningMode> mode;
    std::int64_t requestedItemCount = 0;
    std::int64_t requestedBytes = 0;
    std::int64_t succeededItemCount = 0;
    std::int64_t failedItemCount = 0;
    std::int64_t affectedBytes = 0;
    bool wasCancelled = false;
    std::vector<std::string> samplePaths;
    std::vector<std::string> failureReasons;
    std::vector<CleanedItem> cleanedItems;
    /// Absent until the store links the entry.
    std::optional<CleanupAuditChainLink> chainLink;

    /// Cuts the three lists to their limits.
    static CleanupAuditEntry make(CleanupAuditEntry fields);

    CleanupAuditEntry withChainLink(CleanupAuditChainLink link) const;

    /// Newest first; at one instant, the greater id first. For a stable sort.
    static bool auditLogOrder(const CleanupAuditEntry& left, const CleanupAuditEntry& right);
    /// Newest first, and nothing else. For a stable sort.
    static bool exportOrder(const CleanupAuditEntry& left, const CleanupAuditEntry& right);

    bool operator==(const CleanupAuditEntry&) const = default;
};

} // namespace korvane
