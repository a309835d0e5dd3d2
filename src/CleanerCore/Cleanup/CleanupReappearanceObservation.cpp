#include "CleanerCore/Cleanup/CleanupReappearanceObservation.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/Text.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace korvane {
namespace {

using Observation = CleanupReappearanceObservation;
using Entries = std::span<const CleanupAuditEntry>;
using Paths = std::set<FileURL>;

// Newest first: the log's order says which run came last, where the clock may not.
const CleanupAuditEntry* newestCleanup(Entries entries) {
    const auto newest = std::ranges::find_if(entries, [](const CleanupAuditEntry& entry) {
        return entry.operation == CleanupAuditOperation::clean && entry.succeededItemCount > 0 &&
               !entry.wasCancelled;
    });
    return newest == entries.end() ? nullptr : &*newest;
}

Paths comparableSamplePaths(const CleanupAuditEntry& entry) {
    Paths paths;
    for (const std::string& text : entry.samplePaths) {
        if (!trimmed(text).empty()) {
            paths.insert(FileURL(text));
        }
    }
    return paths;
}

/// Fills in the four reappearance figures, and returns the paths that came back.
Paths measure(Observation& observation, const CleanupAuditEntry& cleanup, const ScanReport& report) {
    std::set<std::string_view> ids;
    std::set<CleanupCategory> categories;
    for (const CleanedItem& item : cleanup.cleanedItems) {
        ids.insert(item.candidate.id);
        categories.insert(item.candidate.category);
    }

    Paths reappeared;
    for (const CleanupCandidate& candidate : report.candidates) {
        if (ids.contains(candidate.id)) {
            ++observation.samePathReappearedItemCount;
            observation.samePathReappearedBytes =
                saturatingAdd(observation.samePathReappearedBytes, candidate.sizeBytes);
            reappeared.insert(candidate.url);
        }
        if (categories.contains(candidate.category)) {
            ++observation.categoryReappearedItemCount;
            observation.categoryReappearedBytes =
                saturatingAdd(observation.categoryReappearedBytes, candidate.sizeBytes);
        }
    }
    return reappeared;
}

// A restore records only a sample of its paths, so one from the cleanup's own source is never ruled out.
bool laterRestoreMayExplain(const CleanupAuditEntry& cleanup, Paths pathsOfInterest, Entries entries) {
    pathsOfInterest.merge(comparableSamplePaths(cleanup));
    for (const CleanedItem& item : cleanup.cleanedItems) {
        pathsOfInterest.insert(item.candidate.url);
    }
    const auto isOfInterest = [&](const FileURL& path) { return pathsOfInterest.contains(path); };

    // What the log lists before the cleanup came after it.
    const Entries later = entries.first(static_cast<std::size_t>(&cleanup - entries.data()));
    return std::ranges::any_of(later, [&](const CleanupAuditEntry& entry) {
        if (entry.operation != CleanupAuditOperation::restore || entry.succeededItemCount <= 0) {
            return false;
        }
        const Paths restored = comparableSamplePaths(entry);
        return entry.source == cleanup.source || restored.empty() ||
               std::any_of(restored.begin(), restored.end(), isOfInterest);
    });
}

Observation::Assessment assess(Observation& observation, const CleanupAuditEntry& cleanup, Entries entries,
                               const ScanReport& report) {
    using enum Observation::Assessment;
    if (observation.recordedCleanedBytes <= 0) {
        return noRecordedCleanedItems;
    }
    // The empty report of a fresh start is stamped "now", although nothing has been looked at.
    if (!report.hasCompletedScan || report.scannedAt <= cleanup.occurredAt) {
        return awaitingFollowupScan;
    }

    Paths reappeared = measure(observation, cleanup, report);
    if (observation.samePathReappearedBytes <= 0) {
        return noSamePathReappearance;
    }
    if (laterRestoreMayExplain(cleanup, std::move(reappeared), entries)) {
        return ambiguousAfterRestore;
    }
    const double share = static_cast<double>(observation.samePathReappearedBytes) /
                         static_cast<double>(observation.recordedCleanedBytes);
    return share >= Observation::substantialReappearanceThreshold ? substantialReappearance
                                                                  : partialReappearance;
}

} // namespace

CleanupReappearanceObservation CleanupReappearanceObservation::make(CleanupReappearanceObservation fields) {
    for (std::int64_t* number : {&fields.recordedCleanedBytes, &fields.recordedCleanedItemCount,
                                 &fields.samePathReappearedBytes, &fields.samePathReappearedItemCount,
                                 &fields.categoryReappearedBytes, &fields.categoryReappearedItemCount}) {
        *number = atLeastZero(*number);
    }
    return fields;
}

CleanupReappearanceObservation CleanupReappearanceObservation::of(Entries auditEntries,
                                                                  const ScanReport& report) {
    const CleanupAuditEntry* cleanup = newestCleanup(auditEntries);
    if (!cleanup) {
        return {.assessment = Assessment::noRecentCleanup, .observedAt = report.scannedAt};
    }
    Observation observation{.cleanupSource = cleanup->source,
                            .cleanedAt = cleanup->occurredAt,
                            .observedAt = report.scannedAt,
                            .recordedCleanedBytes =
                                saturatingSum(cleanup->cleanedItems, &CleanedItem::sizeBytes),
                            .recordedCleanedItemCount = std::ssize(cleanup->cleanedItems)};
    observation.assessment = assess(observation, *cleanup, auditEntries, report);
    return make(observation);
}

} // namespace korvane
