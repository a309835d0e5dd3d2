#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Scan/ScanReport.h"

#include <cstdint>
#include <optional>
#include <span>

namespace korvane {

/// How much of the newest recorded cleanup a later scan found again.
struct CleanupReappearanceObservation {
    enum class Assessment {
        noRecentCleanup,
        noRecordedCleanedItems,
        awaitingFollowupScan,
        ambiguousAfterRestore,
        noSamePathReappearance,
        partialReappearance,
        substantialReappearance,
    };

    /// Of the recorded bytes. Exactly this share is substantial.
    static constexpr double substantialReappearanceThreshold = 0.5;

    Assessment assessment = Assessment::noRecentCleanup;
    std::optional<CleanupAuditSource> cleanupSource;
    std::optional<Date> cleanedAt;
    Date observedAt;
    // Of the items that the entry kept, which may be fewer than were cleaned.
    std::int64_t recordedCleanedBytes = 0;
    std::int64_t recordedCleanedItemCount = 0;
    // Of the candidates with the id of a recorded item.
    std::int64_t samePathReappearedBytes = 0;
    std::int64_t samePathReappearedItemCount = 0;
    // Of the candidates with the category of a recorded item.
    std::int64_t categoryReappearedBytes = 0;
    std::int64_t categoryReappearedItemCount = 0;

    /// Floors the six numbers at 0.
    static CleanupReappearanceObservation make(CleanupReappearanceObservation fields);
    /// The entries are newest first, as the log lists them: their times may not say which came last.
    static CleanupReappearanceObservation of(std::span<const CleanupAuditEntry> auditEntries,
                                             const ScanReport& report);

    bool isReportable() const {
        return assessment != Assessment::noRecentCleanup && assessment != Assessment::awaitingFollowupScan;
    }

    bool operator==(const CleanupReappearanceObservation&) const = default;
};

constexpr auto rawValues(CleanupReappearanceObservation::Assessment) {
    return rawValueList("noRecentCleanup", "noRecordedCleanedItems", "awaitingFollowupScan",
                        "ambiguousAfterRestore", "noSamePathReappearance", "partialReappearance",
                        "substantialReappearance");
}

} // namespace korvane
