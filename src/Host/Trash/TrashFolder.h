#pragma once

#include "Host/Directory.h"
#include "Host/HomeLayout.h"

#include <optional>
#include <vector>

namespace korvane {

/// One freedesktop.org Trash folder, checked and held open.
struct TrashFolder {
    static constexpr const char* filesName = "files";
    static constexpr const char* infoName = "info";

    Directory files;
    Directory info;
    /// The top of the volume, from which its records count their paths. Absent for the home's Trash.
    std::optional<FileURL> top;

    /// The Trash on the volume of `folder`, made if need be. None when that volume has none that is safe.
    static std::optional<TrashFolder> serving(const Directory& folder, const HomeLayout& layout);

    /// The `files` folders of the home's Trash and of those on the volume of `folder`. Makes nothing.
    static std::vector<FileURL> existingFilesFolders(const FileURL& folder, const HomeLayout& layout);
};

} // namespace korvane
