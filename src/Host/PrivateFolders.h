#pragma once

#include "Host/HomeLayout.h"

#include <optional>

namespace korvane {

/// Whether the folder exists, or the user would be allowed to make it.
bool isFolderAvailable(const FileURL& url);

/// The user's own folder in the shared temporary one, made if it is missing. None when something else has
/// its name: a link, another user's folder, or one that others may use.
std::optional<FileURL> privateTemporaryFolder(const HomeLayout& layout);

} // namespace korvane
