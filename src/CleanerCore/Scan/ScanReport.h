#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"
#include "CleanerCore/Scan/SkippedItem.h"
#include "CleanerCore/Scan/StoragePathContainment.h"

#include <optional>
#include <vector>

namespace korvane {

struct ScanReport {
    /// When the scan ended.
    Date scannedAt;
    /// Safest first, then largest first.
    std::vector<CleanupCandidate> candidates;
    std::vector<SkippedItem> skippedItems;
    /// The roots in which everything could be looked at.
    std::vector<FileURL> scannedRoots;
    bool hasCompletedScan = false;

    /// Puts the candidates in order; equal ones stay as they were given.
    static ScanReport make(ScanReport fields);
    static ScanReport empty(Date now = Date::now()) { return {.scannedAt = now}; }

    /// The skipped items stay unless others are given.
    ScanReport
    replacingCandidates(std::vector<CleanupCandidate> newCandidates,
                        std::optional<std::vector<SkippedItem>> newSkippedItems = std::nullopt) const;

    std::int64_t totalBytes() const;
    bool hasCompletedScanWithRoots() const { return hasCompletedScan && !scannedRoots.empty(); }
    ScanCoverage coverage(const FileURL& url) const;
    bool isCovered(const FileURL& url) const;

    bool operator==(const ScanReport&) const = default;
};

void to_json(Json& json, const ScanReport& report);
void from_json(const Json& json, ScanReport& report);

} // namespace korvane
