#pragma once

#include "Host/FileManager.h"

#include <string>
#include <vector>

namespace korvane {

/// The folders that an insight scan walks and that exist: the user's own, then the applications'.
std::vector<FileURL> insightRoots(const FileManager& fileManager);

/// Those of the user's own folders from which files may be cleaned.
std::vector<FileURL> insightCleanupRoots(const FileManager& fileManager);

bool isInUserFolder(const FileURL& url, UserFolderKind kind, const HomeLayout& layout);

/// In the data or the cache folder, and not in a user folder that the user keeps there.
bool isApplicationFile(const FileURL& url, const HomeLayout& layout);

/// With "~" for the home.
std::string insightDisplayPath(const FileURL& url, const HomeLayout& layout);

/// Where to report a protected item without naming it: at the folder being worked in or, if that is
/// protected too, at the nearest folder above the item that is not.
FileURL protectedSkipLocation(const FileURL& item, const FileURL& scope, const HomeLayout& layout);

} // namespace korvane
