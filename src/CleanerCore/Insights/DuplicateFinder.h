#pragma once

#include "CleanerCore/Insights/DuplicateFileGroup.h"
#include "CleanerCore/Insights/FileRecord.h"
#include "CleanerCore/Insights/InsightScanContext.h"

#include <span>
#include <vector>

namespace korvane {

struct DuplicateSearchResult {
    /// Those that free the most first; ties by digest.
    std::vector<DuplicateFileGroup> groups;
    /// A limit cut the search short.
    bool isTruncated = false;
};

/// Only a digest of the whole content makes a duplicate, but only files that share their size and a
/// sampled fingerprint are read in full. The largest files get the budgets first.
DuplicateSearchResult findDuplicates(std::span<const FileRecord> records, const InsightScanContext& scan);

} // namespace korvane
