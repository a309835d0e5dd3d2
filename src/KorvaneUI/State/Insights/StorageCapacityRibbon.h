#pragma once

#include "Host/RawValue.h"
#include "KorvaneUI/State/Dashboard/DiskCapacitySnapshot.h"

#include <cstdint>
#include <vector>

namespace korvane {

struct StorageCapacityRibbonSegment {
    enum class Kind { used, reviewable, purgeable, free };

    Kind kind = Kind::used;
    std::int64_t bytes = 0;
    /// Of the total capacity.
    double fraction = 0;

    bool operator==(const StorageCapacityRibbonSegment&) const = default;
};

/// The volume's capacity in its parts, left to right: in use, the part of it that the review offers, space
/// the system could purge, and space free at once. Parts of no size stay, so that the legend keeps its order.
struct StorageCapacityRibbon {
    std::vector<StorageCapacityRibbonSegment> segments;

    static StorageCapacityRibbon make(const DiskCapacitySnapshot& snapshot, std::int64_t reviewableBytes);

    bool operator==(const StorageCapacityRibbon&) const = default;
};

constexpr auto rawValues(StorageCapacityRibbonSegment::Kind) {
    return rawValueList("used", "reviewable", "purgeable", "free");
}

} // namespace korvane
