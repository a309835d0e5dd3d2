#pragma once

#include "Host/RawValue.h"

#include <string_view>

namespace korvane {

enum class CleanupCategory {
    userCaches,
    userLogs,
    xcodeDerivedData,
    simulatorCaches,
    appSandboxCaches,
    appContainerCaches,
    groupContainerCaches,
    xcodeDeviceSupport,
    developerToolCaches,
    packageManagerCaches,
    buildArchives,
    temporaryFiles,
    customFolder,
};

constexpr auto rawValues(CleanupCategory) {
    return rawValueList("userCaches", "userLogs", "xcodeDerivedData", "simulatorCaches", "appSandboxCaches",
                        "appContainerCaches", "groupContainerCaches", "xcodeDeviceSupport",
                        "developerToolCaches", "packageManagerCaches", "buildArchives", "temporaryFiles",
                        "customFolder");
}

std::string_view displayName(CleanupCategory category);
std::string_view explanation(CleanupCategory category);

/// From least to most caution.
enum class CleanupSafety { safe, caution, manualReview };

constexpr auto rawValues(CleanupSafety) {
    return rawValueList("safe", "caution", "manualReview");
}

std::string_view displayName(CleanupSafety safety);

namespace CleanupManualReviewPolicy {

bool requiresManualReview(CleanupCategory category);
bool requiresManualReview(CleanupCategory category, CleanupSafety safety, bool requiresManualReviewBySource);

} // namespace CleanupManualReviewPolicy

} // namespace korvane
