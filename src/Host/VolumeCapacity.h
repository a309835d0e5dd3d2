#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>

struct statvfs;

namespace korvane {

struct VolumeCapacity {
    std::int64_t totalBytes = 0;
    /// Not in use, the blocks reserved for root included.
    std::int64_t freeBytes = 0;
    /// What an ordinary user can still write: the blocks reserved for root do not count.
    std::int64_t availableBytes = 0;

    /// Of the volume that holds the item; none when it cannot be read.
    static std::optional<VolumeCapacity> at(const FileURL& url);
    static VolumeCapacity of(const struct statvfs& volume);

    /// As `df` counts it: the total less what is not in use.
    std::int64_t usedBytes() const;
};

} // namespace korvane
