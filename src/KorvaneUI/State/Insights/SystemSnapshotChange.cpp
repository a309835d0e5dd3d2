#include "KorvaneUI/State/Insights/SystemSnapshotChange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvane {
namespace {

struct Thresholds {
    bool comparesHardware;
    double cpuLoad;
    /// A change must be larger than this.
    std::uint64_t usedMemoryBytes;
    double memoryFraction;
    double intervalSeconds;
};

constexpr Thresholds publishing{true, 0.02, 134'217'727, 0.02, 15};
constexpr Thresholds recording{false, 0.05, 268'435'455, 0.05, 30};

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

double memoryFraction(const SystemResourceSnapshot& snapshot) {
    if (snapshot.physicalMemoryBytes == 0) {
        return 0;
    }
    const double fraction =
        static_cast<double>(snapshot.usedMemoryBytes) / static_cast<double>(snapshot.physicalMemoryBytes);
    return std::isfinite(fraction) ? std::min(fraction, 1.0) : 0;
}

bool hasChanged(const SystemResourceSnapshot& snapshot, const std::optional<SystemResourceSnapshot>& previous,
                const Thresholds& limits) {
    if (!previous) {
        return true;
    }
    if (snapshot.thermalState != previous->thermalState ||
        snapshot.memoryPressure != previous->memoryPressure) {
        return true;
    }
    if (limits.comparesHardware && (snapshot.processorCount != previous->processorCount ||
                                    snapshot.activeProcessorCount != previous->activeProcessorCount ||
                                    snapshot.physicalMemoryBytes != previous->physicalMemoryBytes)) {
        return true;
    }
    const double cpuChange =
        std::abs(finiteOrZero(snapshot.normalizedCPULoad) - finiteOrZero(previous->normalizedCPULoad));
    if (cpuChange >= limits.cpuLoad) {
        return true;
    }
    const auto [smaller, larger] = std::minmax(snapshot.usedMemoryBytes, previous->usedMemoryBytes);
    if (larger - smaller > limits.usedMemoryBytes) {
        return true;
    }
    if (std::abs(memoryFraction(snapshot) - memoryFraction(*previous)) >= limits.memoryFraction) {
        return true;
    }
    const double interval = finiteOrZero(snapshot.capturedAt - previous->capturedAt);
    return std::max(interval, 0.0) >= limits.intervalSeconds;
}

} // namespace

bool shouldPublishSystemSnapshot(const SystemResourceSnapshot& snapshot,
                                 const std::optional<SystemResourceSnapshot>& lastPublished) {
    return hasChanged(snapshot, lastPublished, publishing);
}

bool shouldRecordSystemSnapshot(const SystemResourceSnapshot& snapshot,
                                const std::optional<SystemResourceSnapshot>& lastRecorded) {
    return hasChanged(snapshot, lastRecorded, recording);
}

} // namespace korvane
