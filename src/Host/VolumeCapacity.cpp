#include "Host/VolumeCapacity.h"

#include <algorithm>
#include <limits>

#include <sys/statvfs.h>

namespace korvane {
namespace {

// Some network file systems claim the largest block count there is.
std::int64_t byteCount(std::uint64_t blocks, std::uint64_t blockSize) {
    std::int64_t bytes = 0;
    return __builtin_mul_overflow(blocks, blockSize, &bytes) ? std::numeric_limits<std::int64_t>::max()
                                                             : bytes;
}

} // namespace

std::optional<VolumeCapacity> VolumeCapacity::at(const FileURL& url) {
    struct statvfs volume {};
    if (statvfs(url.path().c_str(), &volume) != 0) {
        return std::nullopt;
    }
    return of(volume);
}

VolumeCapacity VolumeCapacity::of(const struct statvfs& volume) {
    return {byteCount(volume.f_blocks, volume.f_frsize), byteCount(volume.f_bfree, volume.f_frsize),
            byteCount(volume.f_bavail, volume.f_frsize)};
}

std::int64_t VolumeCapacity::usedBytes() const {
    return std::max<std::int64_t>(totalBytes - std::clamp<std::int64_t>(freeBytes, 0, totalBytes), 0);
}

} // namespace korvane
