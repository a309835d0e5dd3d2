#include "Host/DesktopEntries.h"

#include "Host/Directory.h"
#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/Text.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace korvane {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return lowercased(a) == lowercased(b);
}

// systemd writes "-" inside a name as "\x2d".
std::string unescapedUnitName(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            if (const auto value = parseUnsigned(name.substr(i + 2, 2), 16)) {
                text += static_cast<char>(*value);
                i += 3;
                continue;
            }
        }
        text += name[i];
    }
    return text;
}

void collect(const FileURL& folder, const std::string& prefix, int depth, std::set<std::string>& seen,
             std::vector<DesktopEntry>& entries) {
    if (depth > 3)
        return;
    try {
        const Directory directory = Directory::open(folder);
        for (const std::string& name : directory.list().names) {
            const FileURL path = folder.appending(name);
            if (name.ends_with(".desktop")) {
                std::string id = prefix + name.substr(0, name.size() - 8);
                if (seen.contains(id))
                    continue;
                seen.insert(id);
                try {
                    if (auto entry = parseDesktopEntry(readFile(path, 1 << 18), id))
                        entries.push_back(std::move(*entry));
                } catch (const FileError&) {
                    // One that cannot be read hides those of later folders all the same.
                }
            } else if (!name.starts_with('.')) {
                collect(path, prefix + name + "-", depth + 1, seen, entries);
            }
        }
    } catch (const FileError&) {
    }
}

} // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string_view text, std::string id) {
    DesktopEntry entry{.id = std::move(id)};
    bool inGroup = false, isApplication = false, hidden = false;
    for (std::string_view line : split(text, '\n')) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[')) {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals)),
                               value = trimmed(line.substr(equals + 1));
        if (key == "Type")
            isApplication = value == "Application";
        else if (key == "Name")
            entry.name = std::string(value);
        else if (key == "StartupWMClass" && !value.empty())
            entry.startupWMClass = std::string(value);
        else if (key == "DBusActivatable")
            entry.isDBusActivatable = value == "true";
        else if (key == "Hidden")
            hidden = value == "true";
    }
    if (!isApplication || hidden || entry.name.empty())
        return std::nullopt;
    return entry;
}

std::vector<FileURL> applicationFolders() {
    std::vector<FileURL> folders;
    const auto absolute = [](std::string_view path) { return !path.empty() && path.front() == '/'; };
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && absolute(dataHome))
        folders.push_back(FileURL(dataHome).appending("applications"));
    else if (const char* home = std::getenv("HOME"); home && absolute(home))
        folders.push_back(FileURL(home).appending(".local/share/applications"));
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    for (const std::string_view dir : split(dirs, ':'))
        if (absolute(dir))
            folders.push_back(FileURL(std::string(dir)).appending("applications"));
    return folders;
}

std::vector<DesktopEntry> installedDesktopEntries(const std::vector<FileURL>& folders) {
    std::vector<DesktopEntry> entries;
    std::set<std::string> seen;
    for (const FileURL& folder : folders)
        collect(folder, "", 0, seen, entries);
    return entries;
}

const DesktopEntry* desktopEntryForWindowClass(const std::vector<DesktopEntry>& entries,
                                               std::string_view windowClass) {
    if (windowClass.empty())
        return nullptr;
    for (const DesktopEntry& entry : entries)
        if (entry.startupWMClass && equalIgnoringCase(*entry.startupWMClass, windowClass))
            return &entry;
    for (const DesktopEntry& entry : entries)
        if (equalIgnoringCase(entry.id, windowClass))
            return &entry;
    for (const DesktopEntry& entry : entries) {
        const auto dot = entry.id.rfind('.');
        if (dot != std::string::npos &&
            equalIgnoringCase(std::string_view(entry.id).substr(dot + 1), windowClass))
            return &entry;
    }
    return nullptr;
}

bool isApplicationUnit(std::string_view unit) {
    return unit.starts_with("app-") && (unit.ends_with(".scope") || unit.ends_with(".service"));
}

const DesktopEntry* desktopEntryForUnit(const std::vector<DesktopEntry>& entries, std::string_view unit) {
    if (!isApplicationUnit(unit))
        return nullptr;
    std::string_view name = unit.substr(4, unit.rfind('.') - 4);
    // A service carries its random part after "@", a scope after the last "-".
    if (const auto at = name.find('@'); at != std::string_view::npos)
        name = name.substr(0, at);
    else if (unit.ends_with(".scope"))
        if (const auto dash = name.rfind('-'); dash != std::string_view::npos)
            name = name.substr(0, dash);
    // The launcher's name may come first: try the whole name, then without each leading part.
    for (std::size_t start = 0; start < name.size();) {
        const std::string id = unescapedUnitName(name.substr(start));
        for (const DesktopEntry& entry : entries)
            if (entry.id == id)
                return &entry;
        const auto dash = name.find('-', start);
        if (dash == std::string_view::npos)
            break;
        start = dash + 1;
    }
    return nullptr;
}

} // namespace korvane
