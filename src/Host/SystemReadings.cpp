#include "Host/SystemReadings.h"

#include "Host/Directory.h"
#include "Host/Files.h"
#include "Host/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvane {
namespace {

// Empty when the file cannot be read.
std::string textOf(const FileURL& url) {
    try {
        return std::string(trimmed(readFile(url, 1 << 20)));
    } catch (const FileError&) {
        return {};
    }
}

// The words after `key` on the line that begins with it.
std::vector<std::string_view> wordsAfter(std::string_view key, std::string_view text) {
    for (const std::string_view line : split(text, '\n')) {
        if (line.starts_with(key)) {
            return split(line.substr(key.size()), ' ');
        }
    }
    return {};
}

template <class Number>
std::optional<Number> parse(std::string_view word) {
    Number value = 0;
    const auto result = std::from_chars(word.begin(), word.end(), value);
    return result.ec == std::errc() && result.ptr == word.end() ? std::optional(value) : std::nullopt;
}

std::optional<double> leadingAmount(std::string_view text) {
    const auto amount = parse<double>(text.substr(0, text.find(' ')));
    return amount && std::isfinite(*amount) && *amount >= 0 ? amount : std::nullopt;
}

std::optional<std::uint64_t> memoryBytes(std::string_view key, std::string_view memoryInfo) {
    const auto words = wordsAfter(key, memoryInfo);
    const auto kibibytes = words.size() == 2 && words[1] == "kB" ? parseUnsigned(words[0]) : std::nullopt;
    if (!kibibytes || *kibibytes > std::numeric_limits<std::uint64_t>::max() / 1024) {
        return std::nullopt;
    }
    return *kibibytes * 1024;
}

std::optional<CPUTicks> cpuTicksIn(std::string_view statistics) {
    // The guests' columns follow, but are part of the first two already.
    std::array<std::uint64_t, 8> columns{};
    const auto words = wordsAfter("cpu ", statistics);
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const auto ticks = index < words.size() ? parseUnsigned(words[index]) : std::nullopt;
        if (!ticks) {
            return std::nullopt;
        }
        columns[index] = *ticks;
    }
    const auto [user, nice, system, idle, iowait, irq, softirq, steal] = columns;
    return CPUTicks{user, system + irq + softirq + steal, idle + iowait, nice};
}

// Each has a line of its own, after the line of sums.
std::optional<std::int64_t> processorsIn(std::string_view statistics) {
    const auto count = std::ranges::count_if(split(statistics, '\n'), [](std::string_view line) {
        return line.starts_with("cpu") && parseUnsigned(line.substr(3, 1));
    });
    return count > 0 ? std::optional(count) : std::nullopt;
}

// Such as "0-3,8".
std::optional<std::int64_t> sizeOfRanges(std::string_view list) {
    std::int64_t count = 0;
    for (const std::string_view range : split(list, ',', EmptyPieces::keep)) {
        const auto ends = split(range, '-', EmptyPieces::keep);
        const auto first = parse<std::uint16_t>(ends.front());
        const auto last = parse<std::uint16_t>(ends.back());
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        count += *last - *first + 1;
    }
    return count;
}

std::optional<ThermalLevel> levelOfTripPoint(std::string_view type) {
    if (type == "active") {
        return ThermalLevel::fair;
    }
    if (type == "passive") {
        return ThermalLevel::serious;
    }
    return type == "hot" || type == "critical" ? std::optional(ThermalLevel::critical) : std::nullopt;
}

std::optional<ThermalLevel> levelOfZone(const FileURL& zone) {
    const auto temperature = parse<std::int64_t>(textOf(zone.appending("temp")));
    if (!temperature) {
        return std::nullopt;
    }
    std::optional<ThermalLevel> gravest;
    for (int index = 0;; ++index) {
        const std::string point = "trip_point_" + std::to_string(index);
        const std::string type = textOf(zone.appending(point + "_type"));
        if (type.empty()) {
            return gravest;
        }
        const auto level = levelOfTripPoint(type);
        // A point that is not in use says 0, or less than absolute zero.
        const auto threshold = parse<std::int64_t>(textOf(zone.appending(point + "_temp"))).value_or(0);
        if (level && threshold > 0) {
            gravest = std::max<std::optional<ThermalLevel>>(
                gravest, *temperature >= threshold ? *level : ThermalLevel::nominal);
        }
    }
}

std::optional<ThermalLevel> thermalLevelIn(const FileURL& folder) {
    std::optional<ThermalLevel> gravest;
    try {
        for (const std::string& name : Directory::open(folder).list().names) {
            if (name.starts_with("thermal_zone")) {
                gravest = std::max(gravest, levelOfZone(folder.appending(name)));
            }
        }
    } catch (const FileError&) {
        // Virtual machines and containers often have none.
    }
    return gravest;
}

} // namespace

SystemReadings SystemReadings::read(const FileURL& procRoot, const FileURL& sysRoot) {
    const std::string memoryInfo = textOf(procRoot.appending("meminfo"));
    const std::string statistics = textOf(procRoot.appending("stat"));
    return {.totalMemoryBytes = memoryBytes("MemTotal:", memoryInfo),
            .availableMemoryBytes = memoryBytes("MemAvailable:", memoryInfo),
            .loadAverage = leadingAmount(textOf(procRoot.appending("loadavg"))),
            .cpuTicks = cpuTicksIn(statistics),
            .presentProcessors = sizeOfRanges(textOf(sysRoot.appending("devices/system/cpu/present"))),
            .onlineProcessors = processorsIn(statistics),
            .thermalLevel = thermalLevelIn(sysRoot.appending("class/thermal")),
            .uptime = leadingAmount(textOf(procRoot.appending("uptime")))};
}

} // namespace korvane
