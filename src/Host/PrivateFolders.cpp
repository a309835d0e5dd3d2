#include "Host/PrivateFolders.h"

#include "Host/FileStatus.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

bool isFolderAvailable(const FileURL& url) {
    FileURL nearest = url;
    struct stat status {};
    while (stat(nearest.path().c_str(), &status) != 0) {
        if (errno != ENOENT || nearest.isFileSystemRoot()) {
            return false;
        }
        nearest = nearest.parent();
    }
    return S_ISDIR(status.st_mode) &&
           (nearest == url || faccessat(AT_FDCWD, nearest.path().c_str(), W_OK | X_OK, AT_EACCESS) == 0);
}

std::optional<FileURL> privateTemporaryFolder(const HomeLayout& layout) {
    FileURL url = layout.temporaryFolder.appending("korvane-" + std::to_string(layout.userId));
    // Anybody may have been first, so only what is there afterwards counts.
    mkdir(url.path().c_str(), 0700);
    const auto status = FileStatus::at(AT_FDCWD, url.path().c_str());
    if (!status || !status->isDirectory() || status->owner != layout.userId ||
        (status->permissions & 0777U) != 0700U) {
        return std::nullopt;
    }
    return url;
}

} // namespace korvane
