#include "Host/Trash/Trash.h"

#include "Host/CheckedChange.h"
#include "Host/Mounts.h"
#include "Host/Trash/TrashFolder.h"
#include "Host/Trash/TrashRecord.h"

#include <cerrno>
#include <typeinfo>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {
namespace {

bool refusesNewNames(const Directory& folder) {
    return faccessat(folder.descriptor(), ".", W_OK | X_OK, AT_EACCESS) != 0;
}

// A rename names its item when it fails, but where a folder that it needed refused, only that folder tells
// the user what to mend. Changes of the item keep their own reasons.
void blameRefusingFolder(const FileError& error, std::initializer_list<const Directory*> folders) {
    if (typeid(error) != typeid(FileError) ||
        !(error.is(std::errc::permission_denied) || error.is(std::errc::operation_not_permitted) ||
          error.is(std::errc::read_only_file_system))) {
        return;
    }
    for (const Directory* folder : folders) {
        if (refusesNewNames(*folder)) {
            throw FileError(error.errorNumber(), folder->url());
        }
    }
}

// The item is back. Records emptied away with the info folder are no reason to say otherwise.
void removeRecord(const Directory& trash, const std::string& name) {
    try {
        TrashRecord::remove(trash.openChild(TrashFolder::infoName), name);
    } catch (const FileError&) {
    }
}

} // namespace

TrashedItem moveToTrash(const FileURL& url, const FileStatus& expected, const HomeLayout& layout,
                        const Clock& clock, const std::function<void(const std::string&)>& naming) {
    const Directory parent = Directory::open(url.parent());
    const Place source{parent, url.lastPathComponent()};
    verifyUnchanged(source, expected);

    const auto trash = TrashFolder::serving(parent, layout);
    if (!trash) {
        throw FileError(ENOTSUP, "No usable Trash on the volume of this item", url);
    }
    const Place target{trash->files, TrashRecord::create(*trash, url, clock(), naming)};
    try {
        const FileStatus arrived = moveChecked(source, target, expected);
        // A mount that came below the folder after its last check went along, and emptying the Trash would
        // erase what it holds. Only the table shows it: its folder is no mount point in the item's eyes.
        if (arrived.isDirectory() && hasMountAtOrBelow(target.url())) {
            try {
                renameWithoutReplacing(target, source);
            } catch (const FileError&) {
                throw ItemStrandedError(target.url());
            }
            throw ItemChangedError(url);
        }
        return {target.url(), arrived};
    } catch (const ItemStrandedError&) {
        // Its record is what lets the user get it back.
        throw;
    } catch (const FileError& error) {
        TrashRecord::remove(trash->info, target.name);
        blameRefusingFolder(error, {&trash->files});
        throw;
    }
}

void restoreFromTrash(const FileURL& trashedURL, const FileURL& destination, const FileStatus& expected) {
    const Directory trash = Directory::open(trashedURL.parent().parent());
    const Directory files = trash.openChild(trashedURL.parent().lastPathComponent());
    const Directory parent = Directory::open(destination.parent());

    const Place source{files, trashedURL.lastPathComponent()};
    verifyUnchanged(source, expected);
    try {
        moveChecked(source, {parent, destination.lastPathComponent()}, expected);
    } catch (const FileError& error) {
        blameRefusingFolder(error, {&files, &parent});
        throw;
    }
    removeRecord(trash, source.name);
}

void forgetRestoredItem(const FileURL& trashedURL, const FileURL& destination) {
    const Directory trash = Directory::open(trashedURL.parent().parent());
    const Directory files = trash.openChild(trashedURL.parent().lastPathComponent());
    const std::string name = trashedURL.lastPathComponent();
    if (FileStatus::at(files.descriptor(), name.c_str())) {
        return;
    }
    // Another item of that name may be on its way in, its record written first.
    if (const auto record = TrashRecord::read(files.url(), name); record && record->original == destination) {
        removeRecord(trash, name);
    }
}

} // namespace korvane
