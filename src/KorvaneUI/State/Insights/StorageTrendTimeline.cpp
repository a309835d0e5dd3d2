#include "KorvaneUI/State/Insights/StorageTrendTimeline.h"

#include "CleanerCore/Cleanup/CleanupStorageImpactReport.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/Text.h"

#include <algorithm>
#include <map>
#include <set>

namespace korvane {
namespace {

using Point = StorageTrendTimeline::Point;
using Kind = Point::Kind;
using Section = MacDashboardSection;

struct AuditReport {
    Uuid id;
    CleanupStorageImpactReport report;
    std::vector<std::string> samplePaths;
};

struct RestoreEvidence {
    std::vector<std::string> samplePaths;
};

std::set<std::string> normalizedPaths(std::span<const std::string> paths) {
    std::set<std::string> normalized;
    for (const auto& path : paths) {
        if (!trimmed(path).empty()) {
            normalized.insert(FileURL(path).path());
        }
    }
    return normalized;
}

/// Conservatively, a restore that recorded no paths may have undone the move.
bool undoes(const RestoreEvidence& restore, const AuditReport& move) {
    const auto restored = normalizedPaths(restore.samplePaths);
    const auto moved = normalizedPaths(move.samplePaths);
    if (restored.empty() || moved.empty()) {
        return true;
    }
    return std::ranges::any_of(moved, [&restored](const auto& path) { return restored.contains(path); });
}

std::optional<Point> auditPoint(const AuditReport& audit) {
    const auto& report = audit.report;
    if (!report.mode || report.affectedBytes <= 0) {
        return std::nullopt;
    }
    Point point{.bytes = report.affectedBytes,
                .occurredAt = report.occurredAt,
                .source = report.source,
                .itemCount = atLeastZero(report.succeededItemCount)};
    if (*report.mode == CleaningMode::deletePermanently) {
        point.id = "audit-recovered-" + audit.id.uuidString();
        point.kind = Kind::recoveredSpace;
        point.secondaryBytes = atLeastZero(report.expectedBytes - report.affectedBytes);
    } else {
        point.id = "audit-trash-" + audit.id.uuidString();
        point.kind = Kind::movedToTrashPending;
        if (report.source == CleanupAuditSource::cleanupDashboard) {
            point.action = StorageTrendTimeline::Action{Section::cleanup};
        }
    }
    return point;
}

} // namespace

StorageTrendTimeline StorageTrendTimeline::build(std::int64_t totalBytes, std::int64_t freeBytes,
                                                 const ScanReport& scanReport,
                                                 const MacStorageInsightReport& insightReport,
                                                 std::span<const CleanupAuditEntry> auditEntries, Date now,
                                                 double lowDiskThreshold, int auditPointLimit) {
    StorageTrendTimeline timeline;
    auto& points = timeline.points;
    if (totalBytes > 0) {
        points.push_back({.id = "current-storage",
                          .kind = Kind::currentStorage,
                          .bytes = atLeastZero(freeBytes),
                          .secondaryBytes = atLeastZero(totalBytes - freeBytes),
                          .occurredAt = now});
        const double threshold = std::isnan(lowDiskThreshold) ? 0 : std::clamp(lowDiskThreshold, 0.0, 1.0);
        if (static_cast<double>(freeBytes) / static_cast<double>(totalBytes) <= threshold) {
            const auto reviewable = largestReviewableEstimate(scanReport, insightReport);
            Point reminder{.id = "low-disk-reminder",
                           .kind = Kind::lowDiskReminder,
                           .bytes = atLeastZero(freeBytes),
                           .secondaryBytes = reviewable ? reviewable->bytes : 0,
                           .occurredAt = now};
            if (reviewable) {
                reminder.action = Action{reviewable->section};
            }
            points.push_back(std::move(reminder));
        }
    }
    if (const std::int64_t cleanupTotal = scanReport.totalBytes(); cleanupTotal > 0) {
        points.push_back({.id = "cleanup-scan-estimate",
                          .kind = Kind::cleanupScanEstimate,
                          .bytes = cleanupTotal,
                          .occurredAt = scanReport.scannedAt,
                          .source = CleanupAuditSource::cleanupDashboard,
                          .itemCount = static_cast<std::int64_t>(scanReport.candidates.size()),
                          .action = Action{Section::cleanup}});
    }
    if (const auto opportunity = insightReviewOpportunity(insightReport)) {
        points.push_back({.id = "insight-review-" + std::string(rawValue(opportunity->section)),
                          .kind = Kind::insightReviewOpportunity,
                          .bytes = opportunity->bytes,
                          .occurredAt = insightReport.scannedAt,
                          .source = CleanupAuditSource::macInsights,
                          .itemCount = atLeastZero(opportunity->itemCount),
                          .action = Action{opportunity->section}});
    }
    std::ranges::move(auditPoints(auditEntries, std::max(auditPointLimit, 0)), std::back_inserter(points));
    const auto observation = CleanupReappearanceObservation::of(auditEntries, scanReport);
    if (observation.isReportable()) {
        points.push_back({.id = "recorded-cleanup-reappearance",
                          .kind = Kind::recordedCleanupReappearance,
                          .bytes = atLeastZero(observation.samePathReappearedBytes),
                          .secondaryBytes = atLeastZero(observation.recordedCleanedBytes),
                          .occurredAt = observation.observedAt,
                          .source = observation.cleanupSource,
                          .itemCount = atLeastZero(observation.samePathReappearedItemCount),
                          .reappearanceAssessment = observation.assessment});
    }
    return timeline;
}

std::optional<StorageTrendTimeline::Reviewable>
StorageTrendTimeline::largestReviewableEstimate(const ScanReport& scanReport,
                                                const MacStorageInsightReport& insightReport) {
    const std::int64_t cleanup = scanReport.totalBytes();
    const std::int64_t large = uniquePathBytes(insightReport.largeFiles);
    const std::int64_t downloads = uniquePathBytes(insightReport.downloadFiles);
    const Reviewable insight = downloads > large ? Reviewable{Section::downloads, downloads}
                                                 : Reviewable{Section::largeFiles, large};
    const Reviewable best = cleanup > insight.bytes ? Reviewable{Section::cleanup, cleanup} : insight;
    return best.bytes > 0 ? std::optional(best) : std::nullopt;
}

std::optional<StorageTrendTimeline::Reviewable>
StorageTrendTimeline::insightReviewOpportunity(const MacStorageInsightReport& insightReport) {
    const Reviewable candidates[] = {
        {Section::largeFiles, uniquePathBytes(insightReport.largeFiles),
         static_cast<std::int64_t>(insightReport.largeFiles.size())},
        {Section::downloads, uniquePathBytes(insightReport.downloadFiles),
         static_cast<std::int64_t>(insightReport.downloadFiles.size())},
        {Section::duplicates, insightReport.duplicateReclaimableBytes(),
         static_cast<std::int64_t>(insightReport.duplicateExtraFiles().size())},
    };
    std::optional<Reviewable> best;
    for (const auto& candidate : candidates) {
        if (candidate.bytes <= 0) {
            continue;
        }
        const bool isBetter =
            !best || candidate.bytes > best->bytes ||
            (candidate.bytes == best->bytes && rawValue(candidate.section) < rawValue(best->section));
        if (isBetter) {
            best = candidate;
        }
    }
    return best;
}

std::int64_t StorageTrendTimeline::uniquePathBytes(std::span<const FileInsight> files) {
    std::set<std::string, std::less<>> seen;
    std::int64_t bytes = 0;
    for (const auto& file : files) {
        if (seen.insert(file.url.path()).second) {
            bytes = saturatingAdd(bytes, file.sizeBytes);
        }
    }
    return bytes;
}

std::vector<Point> StorageTrendTimeline::auditPoints(std::span<const CleanupAuditEntry> auditEntries,
                                                     int limit) {
    if (limit <= 0) {
        return {};
    }
    // Newest first: the log's order says which run came last and which restore followed a move, where the
    // clock may not.
    std::map<CleanupAuditSource, std::vector<RestoreEvidence>> laterRestores;
    std::vector<AuditReport> reports;
    for (const auto& entry : auditEntries) {
        if (entry.operation == CleanupAuditOperation::restore && entry.succeededItemCount > 0) {
            laterRestores[entry.source].push_back({entry.samplePaths});
        }
        auto report = CleanupStorageImpactReport::of(entry);
        if (!report) {
            continue;
        }
        AuditReport audit{entry.id, *report, entry.samplePaths};
        const auto sameSource = laterRestores.find(report->source);
        const bool isUndone =
            report->mode == CleaningMode::moveToTrash && sameSource != laterRestores.end() &&
            std::ranges::any_of(sameSource->second,
                                [&audit](const RestoreEvidence& restore) { return undoes(restore, audit); });
        if (!isUndone) {
            reports.push_back(std::move(audit));
        }
    }
    std::vector<Point> points;
    for (const auto& audit : reports) {
        if (points.size() >= static_cast<std::size_t>(limit)) {
            break;
        }
        if (auto point = auditPoint(audit)) {
            points.push_back(std::move(*point));
        }
    }
    return points;
}

} // namespace korvane
