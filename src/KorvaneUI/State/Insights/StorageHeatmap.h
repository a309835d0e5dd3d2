#pragma once

#include "CleanerCore/Insights/StorageMapItem.h"
#include "CleanerCore/Scan/CleanupCandidate.h"
#include "CleanerCore/Scan/StoragePathContainment.h"
#include "Host/RawValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

/// How much of a mapped folder the latest cleanup scan could reclaim.
enum class HeatmapReclaimTier { largeOpportunity, partialOpportunity, smallOpportunity, notScanned };

constexpr auto rawValues(HeatmapReclaimTier) {
    return rawValueList("largeOpportunity", "partialOpportunity", "smallOpportunity", "notScanned");
}

/// The bytes of the cleanup candidates at or below a mapped folder.
struct ReclaimEstimate {
    std::int64_t bytes = 0;
    /// The scan covered only folders inside the item, so more may be reclaimable.
    bool isLowerBound = false;

    bool operator==(const ReclaimEstimate&) const = default;
};

/// By item id. An item that no scanned root overlaps has an entry without an estimate.
using ReclaimEstimates = std::map<std::string, std::optional<ReclaimEstimate>, std::less<>>;

/// A rectangle in unit coordinates: the map is the square (0, 0)–(1, 1), y grows downwards.
struct UnitRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const UnitRect&) const = default;
};

struct StorageTreemapCell {
    StorageMapItem item;
    UnitRect rect;

    bool operator==(const StorageTreemapCell&) const = default;
};

/// Negative sizes count as 0.
std::int64_t storageMapTotalBytes(std::span<const StorageMapItem> items);

ReclaimEstimates reclaimEstimates(std::span<const StorageMapItem> items,
                                  std::span<const CleanupCandidate> candidates,
                                  const std::function<ScanCoverage(const StorageMapItem&)>& coverage);
/// With the coverage of the items by a cleanup scan's roots.
ReclaimEstimates reclaimEstimates(std::span<const StorageMapItem> items,
                                  std::span<const CleanupCandidate> candidates,
                                  std::span<const FileURL> scannedRoots);

/// The share of the item that its estimate covers decides; an item without one, empty or cut short is
/// not scanned.
HeatmapReclaimTier heatmapReclaimTier(const StorageMapItem& item, const ReclaimEstimates& estimates);

/// Largest first, equal sizes in their given order, cut in halves of nearly equal bytes that alternate
/// between the width and the height. Items of no size get no cell.
std::vector<StorageTreemapCell> storageTreemapCells(std::span<const StorageMapItem> items);

/// Where the ordered list is cut in two: the most even cut, the earliest of equal ones.
std::size_t treemapSplitIndex(std::span<const StorageMapItem> items);

} // namespace korvane
