#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// What `/proc` says of one process at one moment.
struct ProcessReading {
    std::int32_t processIdentifier = 0;
    std::int32_t parentProcessIdentifier = 0;
    std::uint32_t owner = 0;
    /// User and system time, in clock ticks; the sum saturates.
    std::uint64_t cpuTicks = 0;
    /// Since the machine started, in clock ticks.
    std::uint64_t startTicks = 0;
    std::uint64_t residentBytes = 0;
    /// A zombie has ended, though it is still listed.
    bool hasEnded = false;
    /// The last part of its control group's path, such as "app-org.example.Editor-2041.scope".
    std::string unit;

    bool operator==(const ProcessReading&) const = default;
};

/// None once the process has gone, or when its files make no sense.
std::optional<ProcessReading> readProcess(std::int32_t processIdentifier,
                                          const FileURL& procRoot = FileURL("/proc"));

/// Every process of the user `owner`, in the order of their ids. Those that end meanwhile are left out.
std::vector<ProcessReading> userProcesses(std::uint32_t owner, const FileURL& procRoot = FileURL("/proc"));

/// Parses the text of `/proc/<pid>/stat`; the owner and unit stay unset.
std::optional<ProcessReading> parseProcessStat(std::string_view stat, std::uint64_t pageBytes);

/// When the machine started, in seconds since 1970; read once, since it does not change.
std::optional<double> bootTime(const FileURL& procRoot = FileURL("/proc"));

std::uint64_t clockTicksPerSecond();
std::uint64_t physicalMemoryBytes();
std::int64_t processorCount();
/// A clock that never goes back, in seconds.
double monotonicSeconds();
std::int32_t currentProcessIdentifier();
std::uint32_t currentUserIdentifier();

} // namespace korvane
