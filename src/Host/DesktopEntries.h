#pragma once

#include "Host/FileURL.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// The few keys of an installed application's `.desktop` file that tell who a running program is.
struct DesktopEntry {
    /// The file's name without ".desktop", with the folders below `applications` joined by "-".
    std::string id;
    std::string name;
    std::optional<std::string> startupWMClass;
    bool isDBusActivatable = false;

    bool operator==(const DesktopEntry&) const = default;
};

/// The `[Desktop Entry]` group of one file; none for a file that is hidden or not an application.
std::optional<DesktopEntry> parseDesktopEntry(std::string_view text, std::string id);

/// `$XDG_DATA_HOME/applications` and those of `$XDG_DATA_DIRS`, the first of them winning for an id.
std::vector<FileURL> applicationFolders();

/// Each id once, as the first folder that holds it has it.
std::vector<DesktopEntry> installedDesktopEntries(const std::vector<FileURL>& folders = applicationFolders());

/// The entry of a window class: the one that names it as its class, else the one whose id, or its last
/// dotted part, is the class. Letter case is ignored.
const DesktopEntry* desktopEntryForWindowClass(const std::vector<DesktopEntry>& entries,
                                               std::string_view windowClass);

/// The entry of a systemd unit such as "app-gnome-org.example.Editor-2041.scope" or
/// "app-org.example.Editor@3a9c.service"; none for a unit that is not an application's.
const DesktopEntry* desktopEntryForUnit(const std::vector<DesktopEntry>& entries, std::string_view unit);

/// Whether the unit is one that a desktop starts an application in.
bool isApplicationUnit(std::string_view unit);

} // namespace korvane
