#include "KorvaneUI/State/Tray/KorvaneMenuBarStatus.h"

#include "KorvaneUI/State/Dashboard/DiskCapacitySnapshot.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

double unitFraction(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

} // namespace

KorvaneMenuBarStatusSnapshot KorvaneMenuBarStatusSnapshot::make(Date capturedAt, std::int64_t diskTotalBytes,
                                                                std::int64_t diskFreeBytes,
                                                                SystemResourceSnapshot systemSnapshot) {
    const std::int64_t total = std::max<std::int64_t>(diskTotalBytes, 0);
    return {.capturedAt = capturedAt,
            .diskTotalBytes = total,
            .diskFreeBytes = std::min(std::max<std::int64_t>(diskFreeBytes, 0), total),
            .systemSnapshot = std::move(systemSnapshot)};
}

KorvaneMenuBarStatusSnapshot KorvaneMenuBarStatusSnapshot::capture(const FileManager& fileManager,
                                                                   const Clock& now) {
    const DiskCapacitySnapshot disk = DiskCapacitySnapshot::current(fileManager);
    SystemResourceSnapshot system = SystemResourceSnapshot::capture();
    return make(now(), disk.totalBytes, disk.freeBytes, std::move(system));
}

std::int64_t KorvaneMenuBarStatusSnapshot::diskUsedBytes() const {
    return std::max<std::int64_t>(diskTotalBytes - diskFreeBytes, 0);
}

double KorvaneMenuBarStatusSnapshot::diskUsedFraction() const {
    if (diskTotalBytes <= 0)
        return 0;
    return unitFraction(static_cast<double>(diskUsedBytes()) / static_cast<double>(diskTotalBytes));
}

double KorvaneMenuBarStatusSnapshot::diskFreeFraction() const {
    if (diskTotalBytes <= 0)
        return 0;
    return unitFraction(static_cast<double>(diskFreeBytes) / static_cast<double>(diskTotalBytes));
}

double KorvaneMenuBarStatusSnapshot::memoryUsedFraction() const {
    const std::uint64_t physical = systemSnapshot.physicalMemoryBytes;
    if (physical == 0)
        return 0;
    const std::uint64_t used = std::min(systemSnapshot.usedMemoryBytes, physical);
    return unitFraction(static_cast<double>(used) / static_cast<double>(physical));
}

std::optional<KorvaneMenuBarReminder::Severity> KorvaneMenuBarReminder::severityFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return static_cast<Severity>(rawValue);
}

KorvaneMenuBarReminderPolicy KorvaneMenuBarReminderPolicy::make(double lowDiskFreeFraction,
                                                                double minimumInterval) {
    return {.lowDiskFreeFraction = unitFraction(lowDiskFreeFraction),
            .minimumInterval = std::isnan(minimumInterval) ? 60 : std::max(minimumInterval, 60.0)};
}

std::vector<KorvaneMenuBarReminder>
KorvaneMenuBarReminderPolicy::reminders(const KorvaneMenuBarStatusSnapshot& snapshot) const {
    using Kind = KorvaneMenuBarReminder::Kind;
    using Severity = KorvaneMenuBarReminder::Severity;
    std::vector<KorvaneMenuBarReminder> found;
    // A volume that could not be read reports zeros, which is no reason to alarm anyone.
    if (snapshot.diskTotalBytes > 0 && snapshot.diskFreeFraction() <= lowDiskFreeFraction)
        found.push_back({Kind::lowDiskSpace, Severity::warning});
    if (snapshot.systemSnapshot.memoryPressure == "High")
        found.push_back({Kind::highMemoryPressure, Severity::warning});
    if (snapshot.systemSnapshot.thermalState == "Critical")
        found.push_back({Kind::thermalPressure, Severity::critical});
    else if (snapshot.systemSnapshot.thermalState == "Serious")
        found.push_back({Kind::thermalPressure, Severity::warning});
    return found;
}

bool KorvaneMenuBarReminderPolicy::shouldDeliver(std::optional<Date> lastDeliveredAt, Date now) const {
    return !lastDeliveredAt || now - *lastDeliveredAt >= minimumInterval;
}

} // namespace korvane
