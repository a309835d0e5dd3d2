#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

struct Mount {
    std::uint64_t id = 0;
    FileURL point;
    /// A device's path, or whatever else the file system calls its source.
    std::string source;
};

/// This process's mounts. Empty when the table cannot be read; lines that cannot be read are left out.
std::vector<Mount> readMounts(const FileURL& procRoot);

/// Whether a mount of this process is at `folder` or anywhere below it.
bool hasMountAtOrBelow(const FileURL& folder, const FileURL& procRoot = FileURL("/proc"));

/// The volume's label, else its mount point. `labelFolder` holds a link from each label to its device.
std::string volumeNameOf(const Mount& mount, const FileURL& labelFolder = FileURL("/dev/disk/by-label"));

/// True unless the folder is known to treat upper and lower case alike.
bool hasCaseSensitiveNames(const FileURL& folder);

} // namespace korvane
