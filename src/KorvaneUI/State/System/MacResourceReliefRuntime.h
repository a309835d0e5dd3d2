#pragma once

#include "CleanerCore/Relief/ResourceReliefAction.h"
#include "Desktop/ApplicationWindows.h"
#include "Host/DesktopEntries.h"
#include "Host/ProcessReadings.h"

#include <optional>
#include <span>
#include <vector>

namespace korvane {

/// A running application as the desktop shows it, before its usage is measured.
struct RunningApplication {
    ResourceReliefProcessSnapshot snapshot;
    /// Its windows that can be asked to close.
    std::vector<std::uint32_t> closableWindows;

    bool operator==(const RunningApplication&) const = default;
};

/// What the host says of the machine's running programs, gathered at one moment.
struct RunningProgramsView {
    std::vector<ProcessReading> processes;
    std::vector<ApplicationWindow> windows;
    std::vector<DesktopEntry> desktopEntries;
    std::optional<double> bootTime;
    std::uint64_t ticksPerSecond = 100;

    /// The user's own processes, the X server's windows, the installed entries.
    static RunningProgramsView read();
};

/// The providers that resource relief runs on, for the real desktop. Each blocks, so each is called on a
/// worker, never on the interface thread.
struct MacResourceReliefRuntime {
    /// Only a build that is known to be outside a sandbox may ask other applications to quit.
    static ResourceReliefCapability capability(std::optional<bool> isAppSandboxed) {
        if (!isAppSandboxed) {
            return ResourceReliefCapability::unknown();
        }
        return *isAppSandboxed ? ResourceReliefCapability::appSandbox()
                               : ResourceReliefCapability::supported();
    }
    /// This build is not sandboxed.
    static ResourceReliefCapability capability();

    /// One row for each process that owns a normal window or leads an application's unit, in the order of
    /// their ids. Names and ids come from the desktop entry, else from the window class, never from a title.
    static std::vector<RunningApplication> runningApplications(const RunningProgramsView& view);

    /// The usage of a second reading against a first one taken `elapsedSeconds` earlier.
    static ResourceReliefUsageMetrics usage(const ProcessReading& second, const ProcessReading* first,
                                            double elapsedSeconds, std::uint64_t ticksPerSecond,
                                            std::int64_t processors, std::uint64_t physicalMemory);

    /// Two readings of every running application, 350 milliseconds apart.
    static std::vector<ResourceReliefProcessSnapshot> runningApplicationSnapshots();
    /// The candidate's process as it is now, without a processor share; none once it has gone.
    static std::optional<ResourceReliefProcessSnapshot>
    currentSnapshot(const ResourceReliefCandidate& candidate);
    /// `WM_DELETE_WINDOW` to its windows, else its exported `quit` action. Never a signal.
    static bool requestQuit(const ResourceReliefProcessSnapshot& snapshot);
};

} // namespace korvane
