#include "KorvaneUI/State/Insights/SystemMetricHistory.h"

#include "Host/JsonCoding.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

void keepLast(std::vector<double>& series, std::size_t limit) {
    if (series.size() > limit) {
        series.erase(series.begin(), series.end() - static_cast<std::ptrdiff_t>(limit));
    }
}

void appendValue(std::vector<double>& series, double value, std::size_t limit) {
    series.push_back(SystemMetricHistory::normalized(value));
    keepLast(series, limit);
}

std::vector<double> normalizedSeries(std::vector<double> series) {
    std::ranges::transform(series, series.begin(), &SystemMetricHistory::normalized);
    return series;
}

} // namespace

SystemMetricHistory SystemMetricHistory::make(SystemMetricHistory fields, Date now) {
    fields.cpuLoad = normalizedSeries(std::move(fields.cpuLoad));
    fields.memoryUsage = normalizedSeries(std::move(fields.memoryUsage));
    fields.thermalPressure = normalizedSeries(std::move(fields.thermalPressure));
    if (!fields.lastUpdatedAt && !fields.isEmpty()) {
        fields.lastUpdatedAt = now;
    }
    fields.trimHistory(maximumSampleCount);
    return fields;
}

void SystemMetricHistory::trimHistory(int limit) {
    if (limit <= 0) {
        *this = empty();
        return;
    }
    for (auto* series : {&cpuLoad, &memoryUsage, &thermalPressure}) {
        keepLast(*series, static_cast<std::size_t>(limit));
    }
}

void SystemMetricHistory::append(const SystemResourceSnapshot& snapshot, Date at, int limit) {
    if (limit <= 0) {
        *this = empty();
        return;
    }
    const auto effectiveLimit = static_cast<std::size_t>(std::min(limit, maximumSampleCount));
    appendValue(cpuLoad, snapshot.normalizedCPULoad, effectiveLimit);
    appendValue(memoryUsage, memoryUsageFraction(snapshot), effectiveLimit);
    // An unknown state repeats the last known one, so that the line does not drop to zero.
    if (const auto thermal = thermalPressureValue(snapshot.thermalState)) {
        appendValue(thermalPressure, *thermal, effectiveLimit);
    } else if (!thermalPressure.empty()) {
        appendValue(thermalPressure, thermalPressure.back(), effectiveLimit);
    }
    lastUpdatedAt = at;
}

double SystemMetricHistory::normalized(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return std::clamp(value, 0.0, 1.0);
}

std::optional<double> SystemMetricHistory::thermalPressureValue(std::string_view thermalState) {
    if (thermalState == "Critical") {
        return 1.0;
    }
    if (thermalState == "Serious") {
        return 0.76;
    }
    if (thermalState == "Fair") {
        return 0.48;
    }
    if (thermalState == "Nominal") {
        return 0.22;
    }
    return std::nullopt;
}

double SystemMetricHistory::thermalPressureValueOrZero(std::string_view thermalState) {
    return thermalPressureValue(thermalState).value_or(0);
}

double SystemMetricHistory::memoryUsageFraction(const SystemResourceSnapshot& snapshot) {
    if (snapshot.physicalMemoryBytes == 0) {
        return 0;
    }
    const auto used = std::min(snapshot.usedMemoryBytes, snapshot.physicalMemoryBytes);
    return normalized(static_cast<double>(used) / static_cast<double>(snapshot.physicalMemoryBytes));
}

void to_json(Json& json, const SystemMetricHistory& history) {
    json = Json::object();
    writeMember(json, "cpuLoad", history.cpuLoad);
    writeMember(json, "memoryUsage", history.memoryUsage);
    writeMember(json, "thermalPressure", history.thermalPressure);
    writeMember(json, "lastUpdatedAt", history.lastUpdatedAt);
}

void from_json(const Json& json, SystemMetricHistory& history) {
    const auto series = [&json](const char* key) {
        return optionalMember<std::vector<double>>(json, key).value_or(std::vector<double>{});
    };
    const auto lastUpdatedAt = optionalMember<Date>(json, "lastUpdatedAt");
    history =
        SystemMetricHistory::make({series("cpuLoad"), series("memoryUsage"), series("thermalPressure")});
    // The document's date, or its absence, stands: an undated document stays undated.
    history.lastUpdatedAt = lastUpdatedAt;
}

} // namespace korvane
