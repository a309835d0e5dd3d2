#include "KorvaneUI/State/Dashboard/DiskCapacitySnapshot.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/FileManager.h"
#include "Host/Text.h"
#include "Host/VolumeCapacity.h"

#include <algorithm>

namespace korvane {

DiskCapacitySnapshot DiskCapacitySnapshot::make(DiskCapacitySnapshot fields) {
    fields.totalBytes = atLeastZero(fields.totalBytes);
    fields.freeBytes = std::min(atLeastZero(fields.freeBytes), fields.totalBytes);
    if (fields.immediatelyFreeBytes) {
        fields.immediatelyFreeBytes = std::min(atLeastZero(*fields.immediatelyFreeBytes), fields.freeBytes);
    }
    fields.volumeName = std::string(trimmed(fields.volumeName));
    return fields;
}

DiskCapacitySnapshot DiskCapacitySnapshot::current(const FileManager& fileManager) {
    return resourceSnapshot(fileManager.layout().home, fileManager).value_or(empty());
}

std::optional<DiskCapacitySnapshot> DiskCapacitySnapshot::resourceSnapshot(const FileURL& url,
                                                                           const FileManager& fileManager) {
    const auto capacity = VolumeCapacity::at(url);
    if (!capacity) {
        return std::nullopt;
    }
    const auto status = fileManager.status(fileManager.resolvingSymbolicLinks(url));
    const auto name = status ? fileManager.volumeName(*status) : std::nullopt;
    return ofVolume(*capacity, name.value_or(""));
}

DiskCapacitySnapshot DiskCapacitySnapshot::ofVolume(const VolumeCapacity& capacity, std::string volumeName) {
    const std::int64_t available = std::max<std::int64_t>(capacity.availableBytes, 0);
    return make({.totalBytes = saturatingAdd(capacity.usedBytes(), available),
                 .freeBytes = available,
                 .volumeName = std::move(volumeName)});
}

QString DiskCapacitySnapshot::usedPercentText() const {
    if (totalBytes < 1) {
        return QStringLiteral("—");
    }
    // In floating point, 7 of 100 would round up to 8.
    const __int128_t freeShare = std::min(atLeastZero(freeBytes), totalBytes);
    const __int128_t usedBytes = totalBytes - freeShare;
    const auto percent = static_cast<int>((usedBytes * 100 + totalBytes - 1) / totalBytes);
    return QString::number(freeShare > 0 ? std::min(percent, 99) : percent) + '%';
}

} // namespace korvane
