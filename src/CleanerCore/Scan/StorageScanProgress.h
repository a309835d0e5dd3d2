#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace korvane {

struct StorageScanProgress {
    std::optional<FileURL> currentURL;
    std::int64_t completedLocations = 0;
    std::int64_t totalLocations = 0;
    std::int64_t completedItems = 0;
    std::int64_t completedItemsInCurrentLocation = 0;
    std::optional<std::int64_t> totalItemsInCurrentLocation;
    std::int64_t foundCandidates = 0;
    std::int64_t skippedItems = 0;
    double fractionCompleted = 0;

    /// Floors the counts at 0, and holds the fraction between 0 and 1.
    static StorageScanProgress make(StorageScanProgress fields);
    static StorageScanProgress idle() { return {}; }

    /// From 0 to 100.
    int percentComplete() const;

    bool operator==(const StorageScanProgress&) const = default;
};

using ScanProgressCallback = std::function<void(const StorageScanProgress&)>;

void to_json(Json& json, const StorageScanProgress& progress);
void from_json(const Json& json, StorageScanProgress& progress);

} // namespace korvane
