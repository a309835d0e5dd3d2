#pragma once

#include "CleanerCore/Scan/ScanLocation.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "CleanerCore/Scan/StorageScanProgress.h"
#include "Host/Executor.h"
#include "Host/FileManager.h"

#include <span>
#include <stop_token>

namespace korvane {

/// Turns scan locations into a report. It never fails as a whole: every problem becomes a skipped item.
class StorageScanner {
public:
    /// A value below 1 counts as 1.
    struct Configuration {
        /// A child with more descendants is skipped, not measured.
        std::int64_t maximumInventoryItemsPerCandidate = 100'000;
        std::int64_t inventoryProgressItemInterval = 128;
    };

    /// An executor makes the scan faster and changes nothing else. The clock stamps the report.
    StorageScanner(const FileManager& fileManager, Configuration configuration, Executor* executor = nullptr,
                   Clock clock = Date::now);

    /// Ages are measured from `now`. `progress` is called on the calling thread.
    ScanReport scan(std::span<const ScanLocation> locations, Date now,
                    const ScanProgressCallback& progress = {}, const std::stop_token& stop = {}) const;

private:
    class Run;

    const FileManager& fileManager_;
    Configuration configuration_;
    Executor* executor_;
    Clock clock_;
};

} // namespace korvane
