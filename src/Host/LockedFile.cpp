#include "Host/LockedFile.h"

#include "Host/CheckedChange.h"
#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/Links.h"

#include <algorithm>
#include <cerrno>
#include <thread>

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

void LockDeadline::endIn(std::chrono::milliseconds time) {
    const Clock::rep end = (Clock::now() + time).time_since_epoch().count();
    Clock::rep current = end_.load();
    while (end < current && !end_.compare_exchange_weak(current, end)) {
    }
}

namespace {

// Sleeps that grow from a millisecond, so that a lock held for a moment by another thread is taken at once,
// and one that another process keeps costs little.
void waitForLock(int folder, const FileURL& folderURL, const LockDeadline& deadline) {
    std::chrono::milliseconds pause{1};
    while (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            throw FileError(errno, folderURL);
        }
        if (deadline.hasPassed()) {
            throw FileError(ETIMEDOUT, folderURL);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

} // namespace

LockedFile::LockedFile(FileURL url, const std::shared_ptr<const LockDeadline>& deadline)
    : url_(std::move(url)) {
    const FileURL folderURL = url_.parent();
    // Each lock opens the folder anew, which is what makes flock hold between threads.
    folder_ = FileDescriptor(open(folderURL.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) {
        throw FileError(errno, folderURL);
    }
    if (deadline) {
        waitForLock(folder_.get(), folderURL, *deadline);
        return;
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
