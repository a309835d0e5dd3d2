#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "CleanerCore/Cleanup/CleaningMode.h"
#include "CleanerCore/Cleanup/RestoreResult.h"
#include "Host/Date.h"
#include "Host/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct ReportExportRedactionMemo;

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
    static CleanupAuditEntry forClean(const CleanResult& cleanResult, CleaningMode mode,
                                      const std::vector<CleanupCandidate>& requestedCandidates,
                                      CleanupAuditSource source, Date occurredAt);
    static CleanupAuditEntry forRestore(const RestoreResult& restoreResult,
                                        const std::vector<CleanedItem>& requestedItems,
                                        CleanupAuditSource source, Date occurredAt);

    CleanupAuditEntry withChainLink(CleanupAuditChainLink link) const;

    /// Covers neither the two lists of texts nor, of a cleaned item, more than its two paths and its size.
    std::string entryDigest(const std::optional<std::string>& previousEntryDigest) const;
    CleanupAuditEntry linked(const std::optional<std::string>& previousEntryDigest) const;
    bool hasValidEntryDigest() const;
    /// Links a newest-first list afresh, without a look at its old links.
    static std::vector<CleanupAuditEntry> rechained(std::vector<CleanupAuditEntry> entries);

    /// The form that is stored and shown: no sample paths, a token for each reason that names a path, and
    /// only the items that a restore can use. Sanitizing it again changes nothing.
    CleanupAuditEntry sanitizedForStorage() const;
    CleanupAuditEntry sanitizedForStorage(ReportExportRedactionMemo& memo) const;
    std::vector<CleanedItem> storableCleanedItems() const;

    /// Newest first; at one instant, the greater id first. For a stable sort.
    static bool auditLogOrder(const CleanupAuditEntry& left, const CleanupAuditEntry& right);
    /// Newest first, and nothing else. For a stable sort.
    static bool exportOrder(const CleanupAuditEntry& left, const CleanupAuditEntry& right);

    bool operator==(const CleanupAuditEntry&) const = default;
};

void to_json(Json& json, const CleanupAuditChainLink& link);
void from_json(const Json& json, CleanupAuditChainLink& link);
void to_json(Json& json, const CleanupAuditEntry& entry);
/// Cleaned items or a link that cannot be read are left out, and do not fail the entry.
void from_json(const Json& json, CleanupAuditEntry& entry);

} // namespace korvane
