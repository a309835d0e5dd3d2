#pragma once

#include "CleanerCore/Insights/FileRecord.h"
#include "CleanerCore/Insights/InsightScanContext.h"
#include "CleanerCore/Insights/StorageMapItem.h"

#include <span>
#include <vector>

namespace korvane {

struct InsightWalkResult {
    /// Root by root, and in name order within each folder.
    std::vector<FileRecord> records;
    std::vector<StorageMapItem> mapItems;
    bool isTruncated = false;
};

/// Walks each root once, without hidden items, links, mounts and protected data. A package is measured as
/// a whole. A root that lies in another is left out of the outer one, so that nothing counts twice.
InsightWalkResult walkInsightRoots(std::span<const FileURL> roots, const InsightScanContext& scan);

} // namespace korvane
