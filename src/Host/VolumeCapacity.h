#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>

namespace korvane {

struct VolumeCapacity {
    std::int64_t totalBytes = 0;
    /// What an ordinary user can still write: the blocks reserved for root do not count.
    std::int64_t availableBytes = 0;

    /// Of the volume that holds the item; none when it cannot be read.
    static std::optional<VolumeCapacity> at(const FileURL& url);
};

} // namespace korvane
