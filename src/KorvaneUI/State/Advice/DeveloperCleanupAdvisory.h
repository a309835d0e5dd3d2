#pragma once

#include "CleanerCore/Scan/CleanupCategory.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <optional>
#include <string_view>

namespace korvane {

enum class DeveloperCleanupAdvisoryKind {
    xcodeDerivedData,
    simulatorCaches,
    simulatorDeviceCaches,
    xcodeDeviceSupport,
    developerToolCaches,
    packageManagerCaches,
    buildArchives,
};

constexpr auto rawValues(DeveloperCleanupAdvisoryKind) {
    return rawValueList("xcodeDerivedData", "simulatorCaches", "simulatorDeviceCaches", "xcodeDeviceSupport",
                        "developerToolCaches", "packageManagerCaches", "buildArchives");
}

/// What a user should know of a kind of developer data before moving it to the Trash.
struct DeveloperCleanupAdvisory {
    DeveloperCleanupAdvisoryKind kind = DeveloperCleanupAdvisoryKind::xcodeDerivedData;
    QString title;
    QString summary;
    /// Whether the data comes back.
    QString regeneration;
    QString impact;
    /// What to do first.
    QString prerequisite;
    QString action;

    static DeveloperCleanupAdvisory of(DeveloperCleanupAdvisoryKind kind, AppLanguage language);
    /// None for a category that is not developer data.
    static std::optional<DeveloperCleanupAdvisory> advisory(CleanupCategory category, std::string_view path,
                                                            AppLanguage language);
    static bool isPerDeviceSimulatorCachePath(std::string_view path);

    QString combinedText() const;

    bool operator==(const DeveloperCleanupAdvisory&) const = default;
};

} // namespace korvane
