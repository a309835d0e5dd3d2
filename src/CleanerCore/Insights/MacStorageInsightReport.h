#pragma once

#include "CleanerCore/Insights/DuplicateFileGroup.h"
#include "CleanerCore/Insights/StorageMapItem.h"
#include "CleanerCore/Insights/SystemResourceSnapshot.h"
#include "CleanerCore/Scan/SkippedItem.h"

#include <vector>

namespace korvane {

/// The result of one insight scan.
struct MacStorageInsightReport {
    Date scannedAt;
    std::vector<StorageMapItem> heatmapItems;
    std::vector<FileInsight> largeFiles;
    std::vector<FileInsight> downloadFiles;
    std::vector<DuplicateFileGroup> duplicateGroups;
    std::vector<FileInsight> securityFindings;
    /// In the order in which they arose.
    std::vector<SkippedItem> skippedItems;
    /// A limit was reached, or a folder could not be listed.
    bool isTruncated = false;
    SystemResourceSnapshot systemSnapshot;
    /// False after a cancellation, and before any scan.
    bool hasCompletedScan = false;

    /// Puts every list but the skipped items in its display order.
    static MacStorageInsightReport make(MacStorageInsightReport fields);
    /// Samples the system.
    static MacStorageInsightReport empty();

    MacStorageInsightReport replacingSystemSnapshot(SystemResourceSnapshot snapshot) const;

    /// The large files, the downloads, every copy of each group, then the findings. They point into this
    /// value.
    std::vector<const FileInsight*> allFiles() const;

    std::vector<FileInsight> duplicateExtraFiles() const;
    std::int64_t duplicateReclaimableBytes() const;
    std::int64_t duplicateHardLinkedBytes() const;
    bool hasHardLinkedDuplicates() const;

    bool operator==(const MacStorageInsightReport&) const = default;
};

void to_json(Json& json, const MacStorageInsightReport& report);
void from_json(const Json& json, MacStorageInsightReport& report);

} // namespace korvane
