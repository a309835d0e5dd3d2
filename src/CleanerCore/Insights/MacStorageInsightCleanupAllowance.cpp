#include "CleanerCore/Insights/MacStorageInsightCleanupAllowance.h"

#include "CleanerCore/Scan/StorageScanner.h"

namespace korvane {

MacStorageInsightCleanupAllowance::MacStorageInsightCleanupAllowance(std::span<const ScanLocation> locations,
                                                                     const FileManager& fileManager)
    : fileManager_(fileManager),
      eligibilityPolicy_(locations, fileManager,
                         StorageScanner::Configuration().maximumInventoryItemsPerCandidate),
      pathPolicy_(rootURLsOf(locations), fileManager) {}

bool MacStorageInsightCleanupAllowance::allows(const FileURL& url) const {
    if (!eligibilityPolicy_.isEligible(url, fileManager_)) {
        return false;
    }
    try {
        pathPolicy_.validateCleanupTarget(url);
        return true;
    } catch (const CleaningError&) {
        return false;
    }
}

} // namespace korvane
