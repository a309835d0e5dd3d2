#pragma once

#include "CleanerCore/Safety/CleanupEligibilityPolicy.h"
#include "CleanerCore/Safety/SafePathPolicy.h"

namespace korvane {

/// Tests whether an insight file may be cleaned, as the cleaning service would.
class MacStorageInsightCleanupAllowance {
public:
    MacStorageInsightCleanupAllowance(std::span<const ScanLocation> locations,
                                      const FileManager& fileManager);

    bool allows(const FileURL& url) const;

private:
    const FileManager& fileManager_;
    CleanupEligibilityPolicy eligibilityPolicy_;
    SafePathPolicy pathPolicy_;
};

} // namespace korvane
