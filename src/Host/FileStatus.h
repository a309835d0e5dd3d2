#pragma once

#include "Host/Date.h"

#include <cstdint>
#include <optional>

namespace korvane {

/// A file's time, to the nanosecond.
struct FileTime {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;

    Date date() const { return Date::fromUnixSeconds(static_cast<double>(seconds), nanoseconds / 1e9); }

    bool operator==(const FileTime&) const = default;
};

enum class FileKind { regular, directory, symbolicLink, special };

/// What one `statx` says of an item itself; a link is not followed.
struct FileStatus {
    FileKind kind = FileKind::special;
    std::uint32_t permissions = 0;
    std::uint32_t owner = 0;
    std::uint32_t linkCount = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t mountId = 0;
    std::int64_t size = 0;
    std::int64_t allocatedSize = 0;
    FileTime modified;
    /// Moves with every write and every change of the status, whatever the modification time is set to,
    /// and with a rename too: so it is no part of an identity.
    FileTime changed;
    /// Absent where the file system keeps none.
    std::optional<FileTime> born;
    /// Something is mounted here, or would be if it were opened.
    bool isMountPoint = false;

    bool isDirectory() const { return kind == FileKind::directory; }
    bool isSymbolicLink() const { return kind == FileKind::symbolicLink; }

    /// The birth time counts because a file system hands a freed inode number straight out again.
    bool isSameItem(const FileStatus& other) const {
        return device == other.device && inode == other.inode && born == other.born && kind == other.kind;
    }

    /// Whether a rename can go from one to the other.
    bool isOnSameVolume(const FileStatus& other) const {
        return mountId == other.mountId && device == other.device;
    }

    /// For the host layer: the item `name` in an open folder, or the descriptor's own item for an empty
    /// name. None leaves the reason in `errno`.
    static std::optional<FileStatus> at(int folderDescriptor, const char* name);

    bool operator==(const FileStatus&) const = default;
};

} // namespace korvane
