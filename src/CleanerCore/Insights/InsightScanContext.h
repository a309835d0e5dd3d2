#pragma once

#include "CleanerCore/Insights/InsightScanConfiguration.h"
#include "CleanerCore/Scan/SkippedItem.h"
#include "Host/Executor.h"
#include "Host/FileManager.h"

#include <stop_token>
#include <vector>

namespace korvane {

/// What the stages of one insight scan share.
struct InsightScanContext {
    const FileManager& fileManager;
    InsightScanConfiguration configuration;
    /// Only the calling thread adds to it.
    std::vector<SkippedItem>& skippedItems;
    Executor* executor = nullptr;
    std::stop_token stop;
};

} // namespace korvane
