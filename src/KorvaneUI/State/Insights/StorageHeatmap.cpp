#include "KorvaneUI/State/Insights/StorageHeatmap.h"

#include "CleanerCore/Support/Totals.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

struct CandidatePath {
    std::string path;
    std::int64_t sizeBytes;
};

bool liesAtOrBelow(std::string_view path, std::string_view folder) {
    if (path == folder) {
        return true;
    }
    if (folder == "/") {
        return path.starts_with('/');
    }
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

void layoutTreemap(std::span<const StorageMapItem> items, UnitRect rect, bool cutsWidth,
                   std::vector<StorageTreemapCell>& cells) {
    if (items.empty() || !(rect.width > 0) || !(rect.height > 0)) {
        return;
    }
    if (items.size() == 1) {
        cells.push_back({items.front(), rect});
        return;
    }
    const std::size_t cut = treemapSplitIndex(items);
    const auto first = items.first(cut);
    const auto second = items.subspan(cut);
    const std::int64_t firstBytes = storageMapTotalBytes(first);
    const std::int64_t total =
        std::max<std::int64_t>(saturatingAdd(firstBytes, storageMapTotalBytes(second)), 1);
    const double fraction = static_cast<double>(firstBytes) / static_cast<double>(total);
    if (cutsWidth) {
        const double width = fraction * rect.width;
        layoutTreemap(first, {rect.x, rect.y, width, rect.height}, false, cells);
        layoutTreemap(second, {rect.x + width, rect.y, rect.width - width, rect.height}, false, cells);
    } else {
        const double height = fraction * rect.height;
        layoutTreemap(first, {rect.x, rect.y, rect.width, height}, true, cells);
        layoutTreemap(second, {rect.x, rect.y + height, rect.width, rect.height - height}, true, cells);
    }
}

} // namespace

std::int64_t storageMapTotalBytes(std::span<const StorageMapItem> items) {
    return saturatingSum(items, [](const StorageMapItem& item) { return atLeastZero(item.sizeBytes); });
}

ReclaimEstimates reclaimEstimates(std::span<const StorageMapItem> items,
                                  std::span<const CleanupCandidate> candidates,
                                  const std::function<ScanCoverage(const StorageMapItem&)>& coverage) {
    std::vector<CandidatePath> paths;
    paths.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        paths.push_back({StoragePathContainment::displayPath(candidate.url), candidate.sizeBytes});
    }
    ReclaimEstimates estimates;
    for (const auto& item : items) {
        const ScanCoverage itemCoverage = coverage(item);
        std::optional<ReclaimEstimate> estimate;
        if (itemCoverage != ScanCoverage::none) {
            const std::string folder = StoragePathContainment::displayPath(item.url);
            std::int64_t bytes = 0;
            for (const auto& candidate : paths) {
                if (liesAtOrBelow(candidate.path, folder)) {
                    bytes = saturatingAdd(bytes, candidate.sizeBytes);
                }
            }
            estimate = ReclaimEstimate{bytes, itemCoverage == ScanCoverage::partial};
        }
        estimates.insert_or_assign(item.id, estimate);
    }
    return estimates;
}

ReclaimEstimates reclaimEstimates(std::span<const StorageMapItem> items,
                                  std::span<const CleanupCandidate> candidates,
                                  std::span<const FileURL> scannedRoots) {
    return reclaimEstimates(items, candidates, [scannedRoots](const StorageMapItem& item) {
        return StoragePathContainment::coverage(item.url, scannedRoots);
    });
}

HeatmapReclaimTier heatmapReclaimTier(const StorageMapItem& item, const ReclaimEstimates& estimates) {
    const auto entry = estimates.find(item.id);
    if (entry == estimates.end() || !entry->second || item.sizeBytes <= 0 || item.isTruncated) {
        return HeatmapReclaimTier::notScanned;
    }
    const double share =
        static_cast<double>(entry->second->bytes) / static_cast<double>(item.sizeBytes) * 100;
    if (share >= 30) {
        return HeatmapReclaimTier::largeOpportunity;
    }
    return share >= 5 ? HeatmapReclaimTier::partialOpportunity : HeatmapReclaimTier::smallOpportunity;
}

std::vector<StorageTreemapCell> storageTreemapCells(std::span<const StorageMapItem> items) {
    std::vector<StorageMapItem> sized;
    std::ranges::copy_if(items, std::back_inserter(sized),
                         [](const auto& item) { return item.sizeBytes > 0; });
    std::ranges::stable_sort(sized, std::greater{}, &StorageMapItem::sizeBytes);
    std::vector<StorageTreemapCell> cells;
    cells.reserve(sized.size());
    layoutTreemap(sized, {0, 0, 1, 1}, true, cells);
    return cells;
}

std::size_t treemapSplitIndex(std::span<const StorageMapItem> items) {
    if (items.size() < 2) {
        return 1;
    }
    const std::int64_t total = storageMapTotalBytes(items);
    std::size_t best = 1;
    // In doubles: twice a prefix may not fit in 64 bits.
    double bestImbalance = std::numeric_limits<double>::infinity();
    std::int64_t prefix = 0;
    for (std::size_t cut = 1; cut < items.size(); ++cut) {
        prefix = saturatingAdd(prefix, atLeastZero(items[cut - 1].sizeBytes));
        const double imbalance = std::abs(static_cast<double>(total) - 2.0 * static_cast<double>(prefix));
        if (imbalance < bestImbalance) {
            best = cut;
            bestImbalance = imbalance;
        }
    }
    return best;
}

} // namespace korvane
