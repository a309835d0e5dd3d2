#pragma once

#include "CleanerCore/Scan/AppCacheContext.h"
#include "CleanerCore/Scan/CleanupCategory.h"
#include "Host/FileURL.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

enum class ScanDepth { immediateChildren, directoryItself };

constexpr auto rawValues(ScanDepth) {
    return rawValueList("immediateChildren", "directoryItself");
}

/// One root to scan, and how to treat what is found in it.
struct ScanLocation {
    FileURL rootURL;
    CleanupCategory category = CleanupCategory::userCaches;
    std::string displayName;
    ScanDepth depth = ScanDepth::immediateChildren;
    bool isSelectedByDefault = false;
    CleanupSafety safety = CleanupSafety::safe;
    /// In seconds. Anything modified more recently is not offered.
    double minimumModificationAge = 0;
    bool includesHiddenFiles = false;
    bool includesPackageDescendants = false;
    std::optional<AppCacheContext> appCacheContext;

    /// Names the location after its root if it has no name, and floors the age at 0.
    static ScanLocation make(ScanLocation fields);

    bool operator==(const ScanLocation&) const = default;
};

std::vector<FileURL> rootURLsOf(std::span<const ScanLocation> locations);

void to_json(Json& json, const ScanLocation& location);
void from_json(const Json& json, ScanLocation& location);

} // namespace korvane
