#pragma once

#include "Host/FileURL.h"

#include <string>
#include <string_view>

/// Bytes that name a folder, and later tell whether another one has taken its place.
namespace korvane::FolderBookmark {

struct Resolution {
    FileURL url;
    /// What is there now was born at another time. False when either time is unknown.
    bool isStale = false;
};

/// Throws FileError.
std::string make(const FileURL& folder);
/// Throws FileError when nothing can be found at the path, and `std::runtime_error` for other bytes than a
/// bookmark's.
Resolution resolve(std::string_view bookmark);

} // namespace korvane::FolderBookmark
