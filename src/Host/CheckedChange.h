#pragma once

#include "Host/Directory.h"

#include <string>

// Moves and removals that touch only the item that was validated, relative to folders that are held open.
// Everything here throws FileError.
namespace korvane {

/// The item was not the one that was validated, and is where it was.
class ItemChangedError : public FileError {
public:
    explicit ItemChangedError(FileURL url);
};

/// Another item arrived in place of the validated one, and could not be moved back.
class ItemStrandedError : public FileError {
public:
    explicit ItemStrandedError(FileURL url);
};

/// A name in an open folder.
struct Place {
    const Directory& folder;
    std::string name;

    FileURL url() const { return folder.url().appending(name); }
};

/// Throws ItemChangedError unless the item is still as `expected` describes it.
void verifyUnchanged(const Place& place, const FileStatus& expected);

/// Never copies. A taken name is `file_exists`, and both items stay as they are.
void renameWithoutReplacing(const Place& from, const Place& to);
/// The same for file systems, such as NFS, that cannot refuse a taken name themselves.
void renameOntoReservedName(const Place& from, const Place& to);
/// With the call that renames, which tests replace to make a rename fail after it happened.
using RenameCall = int (*)(int fromFolder, const char* fromName, int toFolder, const char* toName);
void renameOntoReservedName(const Place& from, const Place& to, RenameCall rename);

/// Renames without replacing, and gives the status of what arrived. If that is not the expected item,
/// it is moved back.
FileStatus moveChecked(const Place& from, const Place& to, const FileStatus& expected);

/// Removes the expected item and all that it holds. It stops at a mount point, and at the first failure.
void removeChecked(const Place& place, const FileStatus& expected);

} // namespace korvane
