#include "Host/ContainerProcesses.h"

#include "Host/Directory.h"
#include "Host/Files.h"
#include "Host/Text.h"

#include <algorithm>
#include <charconv>

namespace korvane {
namespace {

std::optional<std::int32_t> processNumber(std::string_view name) {
    std::int32_t number = 0;
    const auto result = std::from_chars(name.begin(), name.end(), number);
    return result.ec == std::errc() && result.ptr == name.end() && number > 0 ? std::optional(number)
                                                                              : std::nullopt;
}

// "app-flatpak-org.gnome.Maps-12345.scope" names org.gnome.Maps.
std::optional<std::string> flatpakID(std::string_view unit) {
    constexpr std::string_view prefix = "app-flatpak-", suffix = ".scope";
    if (!unit.starts_with(prefix) || !unit.ends_with(suffix))
        return std::nullopt;
    unit = unit.substr(prefix.size(), unit.size() - prefix.size() - suffix.size());
    const auto dash = unit.rfind('-');
    if (dash == std::string_view::npos || dash == 0 || !processNumber(unit.substr(dash + 1)))
        return std::nullopt;
    return std::string(unit.substr(0, dash));
}

// "snap.firefox.firefox-0c2f….scope" names the snap firefox.
std::optional<std::string> snapName(std::string_view unit) {
    constexpr std::string_view prefix = "snap.";
    if (!unit.starts_with(prefix) || !unit.ends_with(".scope"))
        return std::nullopt;
    unit.remove_prefix(prefix.size());
    const auto dot = unit.find('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    return std::string(unit.substr(0, dot));
}

} // namespace

std::optional<std::string> containerApplicationID(std::string_view cgroup) {
    for (const std::string_view line : split(cgroup, '\n')) {
        // "hierarchy:controllers:path"; the unit is the path's last part.
        const auto first = line.find(':');
        const auto second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view path = line.substr(second + 1);
        const auto slash = path.rfind('/');
        const std::string_view unit = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (auto id = flatpakID(unit))
            return id;
        if (auto id = snapName(unit))
            return id;
    }
    return std::nullopt;
}

std::vector<ContainerProcess> containerProcesses(std::uint32_t owner, const FileURL& procRoot) {
    std::vector<ContainerProcess> found;
    try {
        const Directory proc = Directory::open(procRoot);
        for (const std::string& entry : proc.list().names) {
            const auto pid = processNumber(entry);
            if (!pid)
                continue;
            try {
                if (proc.status(entry).owner != owner)
                    continue;
                const std::string cgroup(readFile(procRoot.appending(entry).appending("cgroup"), 1 << 16));
                if (auto id = containerApplicationID(cgroup))
                    found.push_back({std::move(*id), *pid});
            } catch (const FileError&) {
                // The process ended meanwhile.
            }
        }
    } catch (const FileError&) {
        return {};
    }
    std::ranges::sort(found, {}, &ContainerProcess::processIdentifier);
    return found;
}

} // namespace korvane
