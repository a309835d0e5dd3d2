#pragma once

#include "CleanerCore/Insights/SystemResourceSnapshot.h"
#include "Host/Date.h"
#include "Host/RawValue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvane {

class FileManager;

/// What the tray shows: how full the home's volume is, and one sample of the machine.
struct KorvaneMenuBarStatusSnapshot {
    Date capturedAt;
    std::int64_t diskTotalBytes = 0;
    std::int64_t diskFreeBytes = 0;
    SystemResourceSnapshot systemSnapshot;

    /// Holds both sizes at 0 or above, and the free one at most the total.
    static KorvaneMenuBarStatusSnapshot make(Date capturedAt, std::int64_t diskTotalBytes,
                                             std::int64_t diskFreeBytes,
                                             SystemResourceSnapshot systemSnapshot);
    /// Reads the volume and the machine, so it belongs on a worker; only the first capture runs at launch.
    static KorvaneMenuBarStatusSnapshot capture(const FileManager& fileManager, const Clock& now = Date::now);

    std::int64_t diskUsedBytes() const;
    double diskUsedFraction() const;
    double diskFreeFraction() const;
    double cpuLoadFraction() const { return systemSnapshot.normalizedCPULoad; }
    double memoryUsedFraction() const;

    bool operator==(const KorvaneMenuBarStatusSnapshot&) const = default;
};

struct KorvaneMenuBarReminder {
    enum class Kind { lowDiskSpace, highMemoryPressure, thermalPressure };
    enum class Severity { notice = 0, warning = 1, critical = 2 };

    Kind kind = Kind::lowDiskSpace;
    Severity severity = Severity::warning;

    static std::optional<Severity> severityFromRawValue(int rawValue);

    bool operator==(const KorvaneMenuBarReminder&) const = default;
};

constexpr auto rawValues(KorvaneMenuBarReminder::Kind) {
    return rawValueList("lowDiskSpace", "highMemoryPressure", "thermalPressure");
}

/// Which conditions deserve a reminder, and how often one may be delivered.
struct KorvaneMenuBarReminderPolicy {
    double lowDiskFreeFraction = 0.1;
    double minimumInterval = 21'600;

    /// Holds the fraction between 0 and 1 and the interval at a minute or more; NaN takes the floor.
    static KorvaneMenuBarReminderPolicy make(double lowDiskFreeFraction = 0.1,
                                             double minimumInterval = 21'600);

    /// Disk, then memory, then heat; each at most once.
    std::vector<KorvaneMenuBarReminder> reminders(const KorvaneMenuBarStatusSnapshot& snapshot) const;
    /// A clock set back keeps the interval counted from the stored date.
    bool shouldDeliver(std::optional<Date> lastDeliveredAt, Date now) const;

    bool operator==(const KorvaneMenuBarReminderPolicy&) const = default;
};

} // namespace korvane
