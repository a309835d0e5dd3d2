#include "Host/FileManager.h"

#include "Host/CheckedChange.h"
#include "Host/Links.h"
#include "Host/Trash/TrashFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace korvane {

FileManager::FileManager(HomeLayout layout, Clock clock, FileURL procRoot)
    : layout_(std::move(layout)), clock_(std::move(clock)), procRoot_(std::move(procRoot)) {}

std::optional<FileStatus> FileManager::status(const FileURL& url) const {
    return FileStatus::at(AT_FDCWD, url.path().c_str());
}

bool FileManager::isDirectory(const FileURL& url) const {
    struct stat status {};
    return stat(url.path().c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

FileURL FileManager::resolvingSymbolicLinks(const FileURL& url) const {
    return korvane::resolvingSymbolicLinks(url);
}

bool FileManager::isSurelyFreeOfLinks(const FileURL& url) const {
    return static_cast<bool>(holdWithoutLinks(url));
}

std::optional<std::string> FileManager::volumeName(const FileStatus& status) const {
    const std::scoped_lock lock(volumeNamesMutex_);
    const auto [known, isNew] = volumeNames_.try_emplace({status.mountId, status.device});
    if (isNew) {
        known->second = volumeNameOf(status.mountId, status.device, procRoot_);
    }
    return known->second;
}

bool FileManager::volumeSupportsCaseSensitiveNames(const FileURL& folder) const {
    return hasCaseSensitiveNames(folder);
}

TrashedItem FileManager::trashItem(const FileURL& url, const FileStatus& expected,
                                   const std::function<void(const std::string&)>& naming) const {
    return moveToTrash(url, expected, layout_, clock_, naming);
}

void FileManager::restoreItem(const FileURL& trashedURL, const FileURL& destination,
                              const FileStatus& expected) const {
    restoreFromTrash(trashedURL, destination, expected);
}

void FileManager::removeItem(const FileURL& url, const FileStatus& expected) const {
    removeChecked({Directory::open(url.parent()), url.lastPathComponent()}, expected);
}

std::vector<FileURL> FileManager::trashRoots(const FileURL& folder) const {
    return TrashFolder::existingFilesFolders(folder, layout_);
}

} // namespace korvane
