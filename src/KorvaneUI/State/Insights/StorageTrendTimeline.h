#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Cleanup/CleanupReappearanceObservation.h"
#include "CleanerCore/Insights/MacStorageInsightReport.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

/// The storage evidence points, in the order the dashboard shows them: free space, a full-disk reminder,
/// what the scans could reclaim, the latest recorded cleanup, and whether what it cleaned came back.
struct StorageTrendTimeline {
    struct Action {
        MacDashboardSection destination = MacDashboardSection::dashboard;

        bool operator==(const Action&) const = default;
    };

    struct Point {
        enum class Kind {
            currentStorage,
            lowDiskReminder,
            cleanupScanEstimate,
            insightReviewOpportunity,
            movedToTrashPending,
            recoveredSpace,
            recordedCleanupReappearance,
        };

        std::string id;
        Kind kind = Kind::currentStorage;
        std::int64_t bytes = 0;
        /// Used space, the reviewable bytes of a reminder, the bytes a deletion expected but did not free,
        /// or the bytes a reappearance was measured against; 0 for the other kinds.
        std::int64_t secondaryBytes = 0;
        std::optional<Date> occurredAt;
        std::optional<CleanupAuditSource> source;
        std::int64_t itemCount = 0;
        /// Where the point's "Open" link leads.
        std::optional<Action> action;
        std::optional<CleanupReappearanceObservation::Assessment> reappearanceAssessment;

        bool operator==(const Point&) const = default;
    };

    struct Reviewable {
        MacDashboardSection section = MacDashboardSection::cleanup;
        std::int64_t bytes = 0;
        std::int64_t itemCount = 0;

        bool operator==(const Reviewable&) const = default;
    };

    std::vector<Point> points;

    /// The audit entries come newest first. The dashboard passes a threshold of 0.12 and a limit of 1.
    static StorageTrendTimeline build(std::int64_t totalBytes, std::int64_t freeBytes,
                                      const ScanReport& scanReport,
                                      const MacStorageInsightReport& insightReport,
                                      std::span<const CleanupAuditEntry> auditEntries, Date now,
                                      double lowDiskThreshold = 0.12, int auditPointLimit = 1);

    /// The larger of the cleanup scan's total and the larger insight list; duplicates do not count. None
    /// when nothing is reviewable.
    static std::optional<Reviewable> largestReviewableEstimate(const ScanReport& scanReport,
                                                               const MacStorageInsightReport& insightReport);
    /// The insight list that frees the most, by its section.
    static std::optional<Reviewable> insightReviewOpportunity(const MacStorageInsightReport& insightReport);
    /// A file listed twice counts once.
    static std::int64_t uniquePathBytes(std::span<const FileInsight> files);
    /// Of `auditEntries`, newest first as the log lists them, leaving out trash moves that a later restore
    /// of the same source undid.
    static std::vector<Point> auditPoints(std::span<const CleanupAuditEntry> auditEntries, int limit);

    bool operator==(const StorageTrendTimeline&) const = default;
};

constexpr auto rawValues(StorageTrendTimeline::Point::Kind) {
    return rawValueList("currentStorage", "lowDiskReminder", "cleanupScanEstimate",
                        "insightReviewOpportunity", "movedToTrashPending", "recoveredSpace",
                        "recordedCleanupReappearance");
}

} // namespace korvane
