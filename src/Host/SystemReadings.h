#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>

namespace korvane {

/// Counted since the machine started, over all processors.
struct CPUTicks {
    std::uint64_t user = 0;
    /// With the time spent on interrupts, or taken by a hypervisor.
    std::uint64_t system = 0;
    /// With the time spent waiting for a disk.
    std::uint64_t idle = 0;
    std::uint64_t nice = 0;
};

/// The gravest trip point that a thermal zone has reached: none, a fan's, throttling, or a shutdown's.
enum class ThermalLevel { nominal, fair, serious, critical };

/// What the kernel says of the machine. Whatever is missing or makes no sense is absent.
struct SystemReadings {
    std::optional<std::uint64_t> totalMemoryBytes;
    std::optional<std::uint64_t> availableMemoryBytes;
    /// Over the last minute.
    std::optional<double> loadAverage;
    std::optional<CPUTicks> cpuTicks;
    std::optional<std::int64_t> presentProcessors;
    std::optional<std::int64_t> onlineProcessors;
    std::optional<ThermalLevel> thermalLevel;
    std::optional<double> uptime;

    static SystemReadings read(const FileURL& procRoot = FileURL("/proc"),
                               const FileURL& sysRoot = FileURL("/sys"));
};

} // namespace korvane
