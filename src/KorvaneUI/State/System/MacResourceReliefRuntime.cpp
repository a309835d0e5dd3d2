#include "KorvaneUI/State/System/MacResourceReliefRuntime.h"

#include "KorvaneUI/State/Access/MacDistributionRuntime.h"

#include <algorithm>
#include <map>
#include <thread>

namespace korvane {
namespace {

std::optional<std::string> nonEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

} // namespace

RunningProgramsView RunningProgramsView::read() {
    static const std::optional<double> boot = korvane::bootTime();
    return {.processes = userProcesses(currentUserIdentifier()),
            .windows = ApplicationWindows::normalTopLevelWindows(),
            .desktopEntries = installedDesktopEntries(),
            .bootTime = boot,
            .ticksPerSecond = clockTicksPerSecond()};
}

ResourceReliefCapability MacResourceReliefRuntime::capability() {
    return capability(MacDistributionRuntime{}.isAppSandboxed);
}

std::vector<RunningApplication>
MacResourceReliefRuntime::runningApplications(const RunningProgramsView& view) {
    std::map<std::int32_t, const ProcessReading*> byID;
    for (const ProcessReading& reading : view.processes)
        byID[reading.processIdentifier] = &reading;
    std::vector<RunningApplication> found;
    for (const ProcessReading& reading : view.processes) {
        std::vector<const ApplicationWindow*> windows;
        for (const ApplicationWindow& window : view.windows)
            if (window.processIdentifier == reading.processIdentifier)
                windows.push_back(&window);
        const auto parent = byID.find(reading.parentProcessIdentifier);
        const bool leadsUnit =
            isApplicationUnit(reading.unit) && (parent == byID.end() || parent->second->unit != reading.unit);
        if (windows.empty() && !leadsUnit)
            continue;
        const std::string windowClass = windows.empty() ? std::string() : windows.front()->windowClass;
        const DesktopEntry* entry =
            leadsUnit ? desktopEntryForUnit(view.desktopEntries, reading.unit) : nullptr;
        if (!entry)
            entry = desktopEntryForWindowClass(view.desktopEntries, windowClass);
        RunningApplication application;
        ResourceReliefProcessSnapshot& snapshot = application.snapshot;
        snapshot.displayName = entry ? std::optional(entry->name) : nonEmpty(windowClass);
        snapshot.bundleIdentifier = entry ? std::optional(entry->id) : nonEmpty(windowClass);
        snapshot.processIdentifier = reading.processIdentifier;
        snapshot.isFrontmost = std::ranges::any_of(windows, &ApplicationWindow::isActive);
        snapshot.isTerminated = reading.hasEnded;
        snapshot.isUserVisible = true;
        if (view.bootTime)
            snapshot.launchDate = Date::fromUnixSeconds(
                *view.bootTime + static_cast<double>(reading.startTicks) /
                                     static_cast<double>(std::max<std::uint64_t>(view.ticksPerSecond, 1)));
        for (const ApplicationWindow* window : windows)
            if (window->acceptsCloseRequest)
                application.closableWindows.push_back(window->window);
        found.push_back(std::move(application));
    }
    return found;
}

ResourceReliefUsageMetrics MacResourceReliefRuntime::usage(const ProcessReading& second,
                                                           const ProcessReading* first, double elapsedSeconds,
                                                           std::uint64_t ticksPerSecond,
                                                           std::int64_t processors,
                                                           std::uint64_t physicalMemory) {
    ResourceReliefUsageMetrics usage{.residentMemoryBytes = second.residentBytes};
    if (physicalMemory > 0)
        usage.memoryFractionOfPhysicalMemory =
            static_cast<double>(std::min(second.residentBytes, physicalMemory)) /
            static_cast<double>(physicalMemory);
    // A smaller total, or another start, means that another process now has the id.
    if (first && elapsedSeconds > 0 && first->startTicks == second.startTicks &&
        second.cpuTicks >= first->cpuTicks) {
        const double cpuSeconds = static_cast<double>(second.cpuTicks - first->cpuTicks) /
                                  static_cast<double>(std::max<std::uint64_t>(ticksPerSecond, 1));
        const double capacity = elapsedSeconds * static_cast<double>(std::max<std::int64_t>(processors, 1));
        if (capacity > 0)
            usage.cpuFractionOfTotalCapacity = cpuSeconds / capacity;
    }
    return ResourceReliefUsageMetrics::make(usage);
}

std::vector<ResourceReliefProcessSnapshot> MacResourceReliefRuntime::runningApplicationSnapshots() {
    const std::uint64_t memory = physicalMemoryBytes();
    const std::int64_t processors = processorCount();
    std::map<std::int32_t, ProcessReading> firstReadings;
    for (const RunningApplication& application : runningApplications(RunningProgramsView::read()))
        if (auto reading = readProcess(application.snapshot.processIdentifier))
            firstReadings.emplace(reading->processIdentifier, std::move(*reading));
    const double t0 = monotonicSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    const double elapsed = monotonicSeconds() - t0;

    const RunningProgramsView view = RunningProgramsView::read();
    std::vector<ResourceReliefProcessSnapshot> snapshots;
    for (RunningApplication& application : runningApplications(view)) {
        ResourceReliefProcessSnapshot snapshot = std::move(application.snapshot);
        const auto second =
            std::ranges::find(view.processes, snapshot.processIdentifier, &ProcessReading::processIdentifier);
        if (second == view.processes.end()) {
            snapshot.usage = ResourceReliefUsageMetrics::unavailable();
        } else {
            const auto first = firstReadings.find(snapshot.processIdentifier);
            snapshot.usage = usage(*second, first == firstReadings.end() ? nullptr : &first->second, elapsed,
                                   view.ticksPerSecond, processors, memory);
        }
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

std::optional<ResourceReliefProcessSnapshot>
MacResourceReliefRuntime::currentSnapshot(const ResourceReliefCandidate& candidate) {
    const RunningProgramsView view = RunningProgramsView::read();
    for (RunningApplication& application : runningApplications(view)) {
        if (application.snapshot.processIdentifier != candidate.processIdentifier)
            continue;
        const auto reading = std::ranges::find(view.processes, candidate.processIdentifier,
                                               &ProcessReading::processIdentifier);
        application.snapshot.usage =
            usage(*reading, nullptr, 0, view.ticksPerSecond, processorCount(), physicalMemoryBytes());
        return std::move(application.snapshot);
    }
    // A process that no longer shows a window is still told apart from one that has gone.
    if (const auto reading = readProcess(candidate.processIdentifier);
        reading && reading->owner == currentUserIdentifier())
        return ResourceReliefProcessSnapshot{.processIdentifier = reading->processIdentifier,
                                             .isTerminated = reading->hasEnded,
                                             .isUserVisible = false};
    return std::nullopt;
}

bool MacResourceReliefRuntime::requestQuit(const ResourceReliefProcessSnapshot& snapshot) {
    const auto reading = readProcess(snapshot.processIdentifier);
    if (!reading || reading->hasEnded || reading->owner != currentUserIdentifier())
        return false;
    bool sent = false;
    for (const ApplicationWindow& window : ApplicationWindows::normalTopLevelWindows())
        if (window.processIdentifier == snapshot.processIdentifier && window.acceptsCloseRequest)
            sent = ApplicationWindows::requestClose(window.window, snapshot.processIdentifier) || sent;
    if (!sent && snapshot.bundleIdentifier)
        sent = requestQuitAction(*snapshot.bundleIdentifier, snapshot.processIdentifier);
    return sent;
}

} // namespace korvane
