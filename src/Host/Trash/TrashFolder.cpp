#include "Host/Trash/TrashFolder.h"

#include "Host/Files.h"
#include "Host/Links.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace korvane {
namespace {

enum class Missing { create, fail };

std::optional<FileStatus> statusOf(const FileURL& url) {
    return FileStatus::at(AT_FDCWD, url.path().c_str());
}

Directory subfolder(const Directory& parent, const std::string& name, Missing missing) {
    if (missing == Missing::create && !FileStatus::at(parent.descriptor(), name.c_str()) &&
        mkdirat(parent.descriptor(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        throw FileError(error, parent.url().appending(name));
    }
    return parent.openChild(name);
}

TrashFolder contentsOf(const Directory& trash, std::optional<FileURL> top, Missing missing) {
    return {subfolder(trash, TrashFolder::filesName, missing),
            subfolder(trash, TrashFolder::infoName, missing), std::move(top)};
}

// The volume that a path is on, or would be on if it were made.
bool isOnVolumeOf(const FileStatus& item, FileURL url) {
    while (!url.isFileSystemRoot() && !statusOf(url)) {
        url = url.parent();
    }
    const auto status = statusOf(url);
    return status && status->isOnSameVolume(item);
}

FileURL topOfVolume(FileURL folder, const FileStatus& status) {
    while (!folder.isFileSystemRoot() && isOnVolumeOf(status, folder.parent())) {
        folder = folder.parent();
    }
    return folder;
}

std::optional<TrashFolder> homeTrash(const FileURL& url) {
    try {
        createDirectories(url, FileAccess::ownerOnly);
        return contentsOf(Directory::open(url), std::nullopt, Missing::create);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// What is in a Trash whose records were emptied away can still go back.
std::optional<FileURL> filesFolderOf(const std::optional<Directory>& trash) {
    try {
        return trash ? std::optional(trash->openChild(TrashFolder::filesName).url()) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<Directory> openedFolder(const FileURL& url) {
    try {
        return Directory::open(url);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

enum class VolumeTrash { shared, personal };

// Other users can write to the top of a volume, and could have put either folder there to catch our files.
std::optional<Directory> volumeTrashFolder(VolumeTrash kind, const FileURL& top, std::uint32_t userId,
                                           Missing missing) {
    try {
        Directory parent = Directory::open(top);
        std::string name = std::to_string(userId);
        if (kind == VolumeTrash::personal) {
            name = ".Trash-" + name;
        } else if (parent = parent.openChild(".Trash"); (parent.status().permissions & S_ISVTX) == 0) {
            return std::nullopt;
        }
        Directory trash = subfolder(parent, name, missing);
        const FileStatus status = trash.status();
        if (status.owner != userId || (status.permissions & 0777) != 0700 || status.isMountPoint) {
            return std::nullopt;
        }
        return trash;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<TrashFolder> volumeTrash(VolumeTrash kind, const FileURL& top, std::uint32_t userId) {
    try {
        if (auto trash = volumeTrashFolder(kind, top, userId, Missing::create)) {
            return contentsOf(*trash, top, Missing::create);
        }
    } catch (const FileError&) {
    }
    return std::nullopt;
}

} // namespace

std::optional<TrashFolder> TrashFolder::serving(const Directory& folder, const HomeLayout& layout) {
    const FileStatus status = folder.status();
    if (const FileURL home = resolvingSymbolicLinks(layout.trashFolder()); isOnVolumeOf(status, home)) {
        // File managers look nowhere else on this volume, so there is no second choice.
        return homeTrash(home);
    }
    const FileURL top = topOfVolume(folder.url(), status);
    if (auto shared = volumeTrash(VolumeTrash::shared, top, layout.userId)) {
        return shared;
    }
    return volumeTrash(VolumeTrash::personal, top, layout.userId);
}

std::vector<FileURL> TrashFolder::existingFilesFolders(const FileURL& folder, const HomeLayout& layout) {
    std::vector<FileURL> folders;
    const auto add = [&](const std::optional<Directory>& trash) {
        if (auto files = filesFolderOf(trash)) {
            folders.push_back(std::move(*files));
        }
    };
    const FileURL home = resolvingSymbolicLinks(layout.trashFolder());
    add(openedFolder(home));
    if (const auto status = statusOf(folder); status && !isOnVolumeOf(*status, home)) {
        const FileURL top = topOfVolume(folder, *status);
        add(volumeTrashFolder(VolumeTrash::shared, top, layout.userId, Missing::fail));
        add(volumeTrashFolder(VolumeTrash::personal, top, layout.userId, Missing::fail));
    }
    return folders;
}

} // namespace korvane
