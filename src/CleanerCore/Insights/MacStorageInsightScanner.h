#pragma once

#include "CleanerCore/Insights/InsightScanConfiguration.h"
#include "CleanerCore/Insights/MacStorageInsightReport.h"
#include "CleanerCore/Scan/ScanLocation.h"
#include "Host/Executor.h"
#include "Host/FileManager.h"

#include <functional>
#include <stop_token>

namespace korvane {

/// Looks through the file manager's home for large files, downloads, duplicates and installers. It never
/// fails as a whole: every problem becomes a skipped item, and every limit that is met marks the report.
class MacStorageInsightScanner {
public:
    using Configuration = InsightScanConfiguration;
    using SnapshotProvider = std::function<SystemResourceSnapshot()>;

    /// An executor makes the hashing faster and changes nothing else. Ages are measured by the clock.
    explicit MacStorageInsightScanner(const FileManager& fileManager, Configuration configuration = {},
                                      Executor* executor = nullptr, Clock clock = Date::now,
                                      SnapshotProvider snapshotProvider = SystemResourceSnapshot::capture);

    MacStorageInsightReport scan(const std::stop_token& stop = {}) const;

    /// The user's own folders. What the scan finds anywhere else is listed, but never cleaned.
    static std::vector<ScanLocation> cleanupAllowedLocations(const FileManager& fileManager);
    /// To test many files, keep a MacStorageInsightCleanupAllowance.
    static bool isCleanupAllowed(const FileURL& url, const FileManager& fileManager);

private:
    const FileManager& fileManager_;
    Configuration configuration_;
    Executor* executor_;
    Clock clock_;
    SnapshotProvider snapshotProvider_;
};

} // namespace korvane
