#include "Host/LockedFile.h"

#include "Host/CheckedChange.h"
#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/Links.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvane {

void setAside(const FileURL& url, const std::string& newName) {
    const Directory folder = Directory::open(resolvingSymbolicLinks(url.parent()));
    const std::string name = url.lastPathComponent();
    // A second link leaves no moment at which the first name is missing. Folders, other users' files and
    // some file systems take none.
    if (linkat(folder.descriptor(), name.c_str(), folder.descriptor(), newName.c_str(), 0) != 0) {
        renameWithoutReplacing({folder, name}, {folder, newName});
    }
}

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
    // Under the lock one name serves every writer, so each clears away what a killed one left.
    const FileURL temporary = url_.parent().appending('.' + url_.lastPathComponent() + ".tmp");
    unlink(temporary.path().c_str());

    // The new bytes come first: a full disk must not leave the old ones set aside and nothing in their place.
    writeFileThrough(temporary, url_, bytes, FileAccess::ownerOnly, [&] {
        if (setAsideName) {
            setAside(url_, *setAsideName);
        }
    });
}

} // namespace korvane
