#pragma once

#include "CleanerCore/Insights/SystemResourceSnapshot.h"
#include "Host/Date.h"
#include "Host/Json.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

/// The short history that the system pages draw under their metric cards. Every value lies in 0...1, oldest
/// first. The thermal series may be shorter than the others: an unknown state adds nothing to an empty one.
struct SystemMetricHistory {
    static constexpr int maximumSampleCount = 24;
    /// A stored history older than this is thrown away at start.
    static constexpr double maximumAge = 900;

    std::vector<double> cpuLoad;
    std::vector<double> memoryUsage;
    std::vector<double> thermalPressure;
    std::optional<Date> lastUpdatedAt;

    /// Normalises every value and keeps the last 24 of each series. Without a date, a history with values is
    /// dated `now`.
    static SystemMetricHistory make(SystemMetricHistory fields, Date now = Date::now());
    static SystemMetricHistory empty() { return {}; }

    bool isEmpty() const { return cpuLoad.empty() && memoryUsage.empty() && thermalPressure.empty(); }

    /// A limit of 0 or less empties the history and removes its date.
    void trimHistory(int limit);
    void append(const SystemResourceSnapshot& snapshot, Date at, int limit = maximumSampleCount);

    /// Not a number is 0, and everything else is held to 0...1.
    static double normalized(double value);
    /// None for a label other than the four known ones.
    static std::optional<double> thermalPressureValue(std::string_view thermalState);
    static double thermalPressureValueOrZero(std::string_view thermalState);
    static double memoryUsageFraction(const SystemResourceSnapshot& snapshot);

    bool operator==(const SystemMetricHistory&) const = default;
};

/// Reading is lenient about missing keys, but a value of the wrong form fails the whole document.
void to_json(Json& json, const SystemMetricHistory& history);
void from_json(const Json& json, SystemMetricHistory& history);

} // namespace korvane
