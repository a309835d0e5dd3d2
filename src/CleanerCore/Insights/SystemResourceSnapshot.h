#pragma once

#include "Host/Date.h"
#include "Host/SystemReadings.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace korvane {

/// Remembers the last CPU counters, so that no capture has to wait for a second sample. Threads may share
/// one.
class CPUUsageSampler {
public:
    static CPUUsageSampler& shared();

    /// The busy share since the last call. None the first time, and when no tick has passed.
    std::optional<double> sample(const CPUTicks& ticks);

private:
    std::mutex mutex_;
    std::optional<CPUTicks> previousSample_;
};

/// One sample of the machine's state. Other code compares and translates its labels: they are a contract.
struct SystemResourceSnapshot {
    Date capturedAt;
    std::uint64_t physicalMemoryBytes = 0;
    std::uint64_t usedMemoryBytes = 0;
    /// "Normal", "Moderate", "High" or "Unknown".
    std::string memoryPressure;
    /// Over the last minute, and not divided by the processors.
    double cpuLoadAverage = 0;
    /// The share of all processors that was in use since the last capture, from 0 to 1.
    double normalizedCPULoad = 0;
    std::int64_t processorCount = 0;
    std::int64_t activeProcessorCount = 1;
    /// "Nominal", "Fair", "Serious", "Critical" or "Unknown".
    std::string thermalState;
    /// In seconds.
    double uptime = 0;
    std::string temperatureDetail;

    /// Never fails or waits, and may be called on any thread.
    static SystemResourceSnapshot capture();
    static SystemResourceSnapshot of(const SystemReadings& readings, CPUUsageSampler& sampler);

    std::uint64_t freeMemoryBytes() const;

    bool operator==(const SystemResourceSnapshot&) const = default;
};

void to_json(Json& json, const SystemResourceSnapshot& snapshot);
void from_json(const Json& json, SystemResourceSnapshot& snapshot);

} // namespace korvane
