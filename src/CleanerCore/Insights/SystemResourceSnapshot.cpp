#include "CleanerCore/Insights/SystemResourceSnapshot.h"

#include "Host/JsonCoding.h"

#include <algorithm>
#include <utility>

namespace korvane {
namespace {

constexpr const char* unknown = "Unknown";

void members(auto& snapshot, auto visit) {
    visit("capturedAt", snapshot.capturedAt);
    visit("physicalMemoryBytes", snapshot.physicalMemoryBytes);
    visit("usedMemoryBytes", snapshot.usedMemoryBytes);
    visit("memoryPressure", snapshot.memoryPressure);
    visit("cpuLoadAverage", snapshot.cpuLoadAverage);
    visit("normalizedCPULoad", snapshot.normalizedCPULoad);
    visit("processorCount", snapshot.processorCount);
    visit("activeProcessorCount", snapshot.activeProcessorCount);
    visit("thermalState", snapshot.thermalState);
    visit("uptime", snapshot.uptime);
    visit("temperatureDetail", snapshot.temperatureDetail);
}

std::uint64_t excess(std::uint64_t amount, std::uint64_t over) {
    return amount > over ? amount - over : 0;
}

double ratio(std::uint64_t part, std::uint64_t whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

std::uint64_t busyTicks(const CPUTicks& ticks) {
    return ticks.user + ticks.system + ticks.nice;
}

const char* memoryPressureLabel(double usedShare) {
    if (usedShare >= 0.85) {
        return "High";
    }
    return usedShare >= 0.7 ? "Moderate" : "Normal";
}

const char* thermalLabel(ThermalLevel level) {
    switch (level) {
    case ThermalLevel::nominal: return "Nominal";
    case ThermalLevel::fair: return "Fair";
    case ThermalLevel::serious: return "Serious";
    case ThermalLevel::critical: return "Critical";
    }
    return unknown;
}

} // namespace

CPUUsageSampler& CPUUsageSampler::shared() {
    static CPUUsageSampler sampler;
    return sampler;
}

std::optional<double> CPUUsageSampler::sample(const CPUTicks& ticks) {
    const std::scoped_lock lock(mutex_);
    const auto previous = std::exchange(previousSample_, ticks);
    const auto elapsed =
        previous ? excess(busyTicks(ticks) + ticks.idle, busyTicks(*previous) + previous->idle) : 0;
    if (!previous || elapsed == 0) {
        return std::nullopt;
    }
    return std::min(ratio(excess(busyTicks(ticks), busyTicks(*previous)), elapsed), 1.0);
}

SystemResourceSnapshot SystemResourceSnapshot::capture() {
    return of(SystemReadings::read(), CPUUsageSampler::shared());
}

SystemResourceSnapshot SystemResourceSnapshot::of(const SystemReadings& readings, CPUUsageSampler& sampler) {
    const std::uint64_t physical = readings.totalMemoryBytes.value_or(0);
    const std::uint64_t used = excess(physical, readings.availableMemoryBytes.value_or(physical));
    const bool isMemoryKnown = physical > 0 && readings.availableMemoryBytes;

    const double load = readings.loadAverage.value_or(0);
    const auto active = std::max<std::int64_t>(readings.onlineProcessors.value_or(1), 1);
    const auto measuredShare = readings.cpuTicks ? sampler.sample(*readings.cpuTicks) : std::nullopt;

    return {.capturedAt = Date::now(),
            .physicalMemoryBytes = physical,
            .usedMemoryBytes = used,
            .memoryPressure = isMemoryKnown ? memoryPressureLabel(ratio(used, physical)) : unknown,
            .cpuLoadAverage = load,
            .normalizedCPULoad = measuredShare.value_or(std::min(load / static_cast<double>(active), 1.0)),
            .processorCount = readings.presentProcessors.value_or(active),
            .activeProcessorCount = active,
            .thermalState = readings.thermalLevel ? thermalLabel(*readings.thermalLevel) : unknown,
            .uptime = readings.uptime.value_or(0),
            .temperatureDetail = "Korvane does not show raw sensor temperatures. It reports which of the "
                                 "kernel's thermal trip points has been reached instead."};
}

std::uint64_t SystemResourceSnapshot::freeMemoryBytes() const {
    return excess(physicalMemoryBytes, usedMemoryBytes);
}

void to_json(Json& json, const SystemResourceSnapshot& snapshot) {
    members(snapshot, memberWriter(json));
}

void from_json(const Json& json, SystemResourceSnapshot& snapshot) {
    members(snapshot, memberReader(json));
}

} // namespace korvane
