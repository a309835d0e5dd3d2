#include "Host/FolderBookmark.h"

#include "Host/FileError.h"
#include "Host/FileStatus.h"
#include "Host/Text.h"

#include <cerrno>

#include <fcntl.h>

// The version, the birth time and the path, with NULs between them: the one byte that no path holds.
// Device and inode numbers are left out, since they do not survive a remount.
namespace korvane::FolderBookmark {
namespace {

constexpr std::string_view version = "1";

/// Empty where the file system keeps none.
std::string birthTimeOf(const FileURL& url) {
    const auto status = FileStatus::at(AT_FDCWD, url.path().c_str());
    if (!status) {
        throw FileError(errno, url);
    }
    const auto& born = status->born;
    return born ? std::to_string(born->seconds) + ':' + std::to_string(born->nanoseconds) : "";
}

} // namespace

std::string make(const FileURL& folder) {
    return std::string(version) + '\0' + birthTimeOf(folder) + '\0' + folder.path();
}

Resolution resolve(std::string_view bookmark) {
    const auto fields = split(bookmark, '\0', EmptyPieces::keep);
    if (fields.size() != 3 || fields[0] != version || !fields[2].starts_with('/')) {
        throw std::runtime_error("The saved bookmark is not valid");
    }
    const FileURL url(fields[2]);
    const std::string_view recorded = fields[1];
    const std::string current = birthTimeOf(url);
    return {url, !recorded.empty() && !current.empty() && recorded != current};
}

} // namespace korvane::FolderBookmark
