#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// A normal top-level window of another program, as the X server tells it.
struct ApplicationWindow {
    std::uint32_t window = 0;
    /// From the server's record of the client, which a program cannot forge as it can `_NET_WM_PID`.
    std::int32_t processIdentifier = 0;
    /// The class part of `WM_CLASS`, such as "Gedit".
    std::string windowClass;
    /// The window speaks `WM_DELETE_WINDOW`, so it can be asked to close.
    bool acceptsCloseRequest = false;
    bool isActive = false;

    bool operator==(const ApplicationWindow&) const = default;
};

/// The windows of the X display in `DISPLAY`. Each call has a connection of its own, so any thread may make
/// it; without a display there are none, and nothing can be asked.
namespace ApplicationWindows {

std::vector<ApplicationWindow> normalTopLevelWindows();

/// Sends `WM_DELETE_WINDOW`, after checking once more that the window still belongs to the process. The
/// program may ask to save its work, or decline: this is a request, never a kill.
bool requestClose(std::uint32_t window, std::int32_t processIdentifier);

} // namespace ApplicationWindows

/// Activates the `quit` action that an application exports on the session bus under its desktop id, once the
/// bus confirms that the name belongs to the process. False when it exports none.
bool requestQuitAction(const std::string& desktopID, std::int32_t processIdentifier);

} // namespace korvane
