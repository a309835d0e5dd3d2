#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct Mount {
    std::uint64_t id = 0;
    /// The file system's device number, shared by every mount of it.
    std::uint64_t device = 0;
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

/// The name of the volume that holds an item, with its mount's id (0 where the kernel gave none) and its
/// device number: its mount's, else another mount's of the same file system, else, for the file system of
/// this process's root, which a chroot's table does not list, its label or "/". None when nothing is known.
std::optional<std::string> volumeNameOf(std::uint64_t mountId, std::uint64_t device, const FileURL& procRoot,
                                        const FileURL& labelFolder = FileURL("/dev/disk/by-label"));

/// True unless the folder is known to treat upper and lower case alike.
bool hasCaseSensitiveNames(const FileURL& folder);

} // namespace korvane
