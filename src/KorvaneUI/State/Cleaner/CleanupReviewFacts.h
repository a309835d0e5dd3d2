#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Cleanup/CleanResult.h"
#include "CleanerCore/Cleanup/CleanupRestoreCenterSnapshot.h"
#include "CleanerCore/Scan/ScanReport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

// What the dashboard's pages work out from the cleanup history and the latest scans.

/// Candidates that are listed but left for the user to choose.
std::int64_t homeReviewCandidateCount(const ScanReport& report);

/// Both histories as one, in the audit log's order, once for each id: of two entries with one id the later
/// one listed wins.
std::vector<CleanupAuditEntry> combinedAuditEntries(std::span<const CleanupAuditEntry> cleanerEntries,
                                                    std::span<const CleanupAuditEntry> insightsEntries);

/// The skipped items of both scans that look like missing access, in order, without merging.
std::vector<SkippedItem> permissionRelatedSkippedItems(std::span<const SkippedItem> cleanerSkippedItems,
                                                       std::span<const SkippedItem> insightsSkippedItems);

bool showsAccessGuidance(std::span<const SkippedItem> permissionRelatedItems, bool hasCustomFolders);

/// The entries with only the items that are still in the Trash, among those they say went there: a history
/// offers nothing that has left it since, as by a restore that is on no record.
std::vector<CleanupAuditEntry> entriesAsTheTrashHolds(std::span<const CleanupAuditEntry> entries,
                                                      const std::function<bool(const CleanedItem&)>& isGone);

/// The last cleanup while it moved anything; else the newest recorded Trash move that no later restore of
/// its own source followed.
CleanupRestoreCenterSnapshot restoreCenterSnapshot(const std::optional<CleanResult>& lastCleanResult,
                                                   std::span<const CleanupAuditEntry> combinedEntries);

} // namespace korvane
