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
    return make({.totalBytes = capacity->totalBytes,
                 .freeBytes = capacity->availableBytes,
                 .volumeName = name.value_or("")});
}

QString DiskCapacitySnapshot::usedPercentText() const {
    if (totalBytes < 1) {
        return QStringLiteral("—");
    }
    // In floating point, 29 of 100 would round down to 28.
    const __int128_t usedBytes = totalBytes - std::min(atLeastZero(freeBytes), totalBytes);
    return QString::number(static_cast<int>(usedBytes * 100 / totalBytes)) + '%';
}

} // namespace korvane
