#include "KorvaneUI/State/Insights/StorageCapacityRibbon.h"

#include <algorithm>

namespace korvane {

StorageCapacityRibbon StorageCapacityRibbon::make(const DiskCapacitySnapshot& snapshot,
                                                  std::int64_t reviewableBytes) {
    using Kind = StorageCapacityRibbonSegment::Kind;
    const std::int64_t total = snapshot.totalBytes;
    if (total <= 0) {
        return {};
    }
    std::int64_t used = total - snapshot.freeBytes;
    std::int64_t reviewable = 0;
    if (used < 0) {
        used = 0;
    } else {
        reviewable = std::clamp<std::int64_t>(reviewableBytes, 0, used);
    }
    std::int64_t freePart = total - used;
    std::vector<StorageCapacityRibbonSegment> segments;
    const auto add = [&segments, total](Kind kind, std::int64_t bytes) {
        segments.push_back({kind, bytes, static_cast<double>(bytes) / static_cast<double>(total)});
    };
    add(Kind::used, used - reviewable);
    add(Kind::reviewable, reviewable);
    if (snapshot.immediatelyFreeBytes) {
        const std::int64_t purgeable =
            std::clamp<std::int64_t>(snapshot.freeBytes - *snapshot.immediatelyFreeBytes, 0, freePart);
        freePart -= purgeable;
        add(Kind::purgeable, purgeable);
    }
    add(Kind::free, freePart);
    return {std::move(segments)};
}

} // namespace korvane
