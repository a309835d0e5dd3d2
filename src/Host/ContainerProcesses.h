#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// A process that runs inside a Flatpak or Snap sandbox, known by the application that its control group
/// names: the Flatpak id, or the snap's name.
struct ContainerProcess {
    std::string applicationID;
    std::int32_t processIdentifier = 0;

    bool operator==(const ContainerProcess&) const = default;
};

/// The sandboxed processes of the user `owner`, in the order of their ids. Processes that end while they
/// are read are left out; nothing here throws.
std::vector<ContainerProcess> containerProcesses(std::uint32_t owner,
                                                 const FileURL& procRoot = FileURL("/proc"));

/// The application that a `/proc/<pid>/cgroup` text names, if it is a Flatpak or Snap scope.
std::optional<std::string> containerApplicationID(std::string_view cgroup);

} // namespace korvane
