#pragma once

#include "Host/FileURL.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

class FileManager;
struct VolumeCapacity;

/// One reading of how full a volume is.
struct DiskCapacitySnapshot {
    /// What the user's files may fill: the blocks reserved for root are neither used nor free for them, so
    /// that used, free and the share agree with `df` and the file manager.
    std::int64_t totalBytes = 0;
    std::int64_t freeBytes = 0;
    /// Only where `freeBytes` also counts space that the system can purge. Linux has no such space.
    std::optional<std::int64_t> immediatelyFreeBytes;
    std::string volumeName;

    /// Holds each size between 0 and the one before it, and trims the name.
    static DiskCapacitySnapshot make(DiskCapacitySnapshot fields);
    static DiskCapacitySnapshot empty() { return {}; }

    /// Of the volume that holds the home; empty when it cannot be read. A network volume can be slow to
    /// answer, so call this from a worker.
    static DiskCapacitySnapshot current(const FileManager& fileManager);
    static std::optional<DiskCapacitySnapshot> resourceSnapshot(const FileURL& url,
                                                                const FileManager& fileManager);
    static DiskCapacitySnapshot ofVolume(const VolumeCapacity& capacity, std::string volumeName);

    /// Rounded up, as `df` rounds it, but "100%" only when not one byte is free. A dash for a volume of
    /// unknown size.
    QString usedPercentText() const;

    bool operator==(const DiskCapacitySnapshot&) const = default;
};

} // namespace korvane
