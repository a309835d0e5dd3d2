#include "Host/LockedFile.h"

#include "Host/FileError.h"
#include "Host/FileStatus.h"
#include "Host/Files.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvane {
namespace {

// Never replaces anything. False leaves the reason in `errno`.
bool setAside(int folder, const char* name, const char* newName) {
    // A second link leaves no moment at which the first name is missing.
    if (linkat(folder, name, folder, newName, 0) == 0) {
        return true;
    }
    // Folders, other users' files and some file systems take no second link.
    if (renameat2(folder, name, folder, newName, RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    // The file system lacks that flag too; the lock keeps the name free between the look and the move.
    if (FileStatus::at(folder, newName)) {
        errno = EEXIST;
    }
    return errno == ENOENT && renameat(folder, name, folder, newName) == 0;
}

} // namespace

LockedFile::LockedFile(FileURL url) : url_(std::move(url)) {
    const FileURL folderURL = url_.parent();
    // Each lock opens the folder anew, which is what makes flock hold between threads.
    folder_ = FileDescriptor(open(folderURL.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) {
        throw FileError(errno, folderURL);
    }
    while (flock(folder_.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            throw FileError(errno, folderURL);
        }
    }
}

LockedFile::~LockedFile() {
    // Closing is not enough while a child forked in the meantime has the descriptor too.
    flock(folder_.get(), LOCK_UN);
}

void LockedFile::replace(std::string_view bytes, const std::optional<std::string>& setAsideName) const {
    const int folder = folder_.get();
    const std::string name = url_.lastPathComponent();
    // Under the lock one name serves every writer, so each clears away what a killed one left.
    const std::string temporary = '.' + name + ".tmp";
    unlinkat(folder, temporary.c_str(), 0);

    // The new bytes come first: a full disk must not leave the old ones set aside and nothing in their place.
    const FileDescriptor file(
        openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file || !writeAll(file.get(), bytes) || fsync(file.get()) != 0 ||
        (setAsideName && !setAside(folder, name.c_str(), setAsideName->c_str())) ||
        renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        unlinkat(folder, temporary.c_str(), 0);
        throw FileError(error, url_);
    }
    // The file is in place either way; this only makes the new name outlast a power cut.
    fsync(folder);
}

} // namespace korvane
