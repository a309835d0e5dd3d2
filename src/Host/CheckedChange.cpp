#include "Host/CheckedChange.h"

#include "Host/DirectoryWalker.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

bool isUnchanged(const FileStatus& status, const FileStatus& expected) {
    return status.isSameItem(expected) && status.modified == expected.modified &&
           status.size == expected.size;
}

[[noreturn]] void throwRenameError(int errorNumber, const Place& from, const Place& to) {
    throw FileError(errorNumber, errorNumber == EEXIST ? to.url() : from.url());
}

void removeContents(const Directory& folder) {
    using enum DirectoryWalker::Event;
    DirectoryWalker walker(folder);
    while (const auto* step = walker.next()) {
        if (step->event == unreadableEntry || step->event == listingFailed) {
            throw walker.error();
        }
        if (step->event == entry && step->status.isMountPoint) {
            throw FileError(EBUSY, walker.url());
        }
        if (step->event == entry && step->status.isDirectory()) {
            walker.descend();
        } else if (unlinkat(walker.parentDescriptor(), step->name.data(),
                            step->event == leftFolder ? AT_REMOVEDIR : 0) != 0) {
            const int error = errno;
            throw FileError(error, walker.url());
        }
    }
}

} // namespace

ItemChangedError::ItemChangedError(FileURL url) : FileError(ESTALE, "The item changed", std::move(url)) {}

ItemStrandedError::ItemStrandedError(FileURL url)
    : FileError(ESTALE, "The item changed while it was moved, and is now at", std::move(url)) {}

void verifyUnchanged(const Place& place, const FileStatus& expected) {
    const FileStatus status = place.folder.status(place.name);
    if (!isUnchanged(status, expected) || status.isMountPoint) {
        throw ItemChangedError(place.url());
    }
}

void renameWithoutReplacing(const Place& from, const Place& to) {
    if (renameat2(from.folder.descriptor(), from.name.c_str(), to.folder.descriptor(), to.name.c_str(),
                  RENAME_NOREPLACE) == 0) {
        return;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        throwRenameError(errno, from, to);
    }
    renameOntoReservedName(from, to);
}

void renameOntoReservedName(const Place& from, const Place& to) {
    renameOntoReservedName(from, to, renameat);
}

void renameOntoReservedName(const Place& from, const Place& to, RenameCall rename) {
    // A rename replaces only its own kind, so the empty stand-in that takes the name must be of that kind.
    const bool isFolder = from.folder.status(from.name).isDirectory();
    const int target = to.folder.descriptor();
    const bool isReserved =
        isFolder ? mkdirat(target, to.name.c_str(), 0700) == 0
                 : static_cast<bool>(FileDescriptor(
                       openat(target, to.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)));
    if (!isReserved) {
        throwRenameError(errno, from, to);
    }
    const auto reservation = FileStatus::at(target, to.name.c_str());
    if (rename(from.folder.descriptor(), from.name.c_str(), target, to.name.c_str()) != 0) {
        const int error = errno;
        // Over a network a rename can fail after it happened. Then the name holds the user's item, which
        // may be just as empty, so only the stand-in itself is removed.
        const auto now = FileStatus::at(target, to.name.c_str());
        if (reservation && now && now->isSameItem(*reservation)) {
            unlinkat(target, to.name.c_str(), isFolder ? AT_REMOVEDIR : 0);
        } else if (now && !FileStatus::at(from.folder.descriptor(), from.name.c_str())) {
            // It did happen; the caller checks what arrived.
            return;
        }
        throwRenameError(error, from, to);
    }
}

FileStatus moveChecked(const Place& from, const Place& to, const FileStatus& expected) {
    renameWithoutReplacing(from, to);

    // Some file systems touch a folder when they give it a new parent, so its date says nothing here.
    const auto arrived = FileStatus::at(to.folder.descriptor(), to.name.c_str());
    if (arrived &&
        (arrived->isDirectory() ? arrived->isSameItem(expected) : isUnchanged(*arrived, expected))) {
        return *arrived;
    }
    try {
        renameWithoutReplacing(to, from);
    } catch (const FileError&) {
        throw ItemStrandedError(to.url());
    }
    throw ItemChangedError(from.url());
}

void removeChecked(const Place& place, const FileStatus& expected) {
    verifyUnchanged(place, expected);
    if (expected.isDirectory()) {
        const Directory folder = place.folder.openChild(place.name);
        verifyUnchanged({folder, ""}, expected);
        removeContents(folder);
    }
    if (unlinkat(place.folder.descriptor(), place.name.c_str(), expected.isDirectory() ? AT_REMOVEDIR : 0) !=
        0) {
        const int error = errno;
        throw FileError(error, place.url());
    }
}

} // namespace korvane
