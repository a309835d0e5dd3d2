#include "Host/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace korvane {
namespace {

FileKind kindOf(unsigned mode) {
    switch (mode & S_IFMT) {
    case S_IFREG: return FileKind::regular;
    case S_IFDIR: return FileKind::directory;
    case S_IFLNK: return FileKind::symbolicLink;
    default: return FileKind::special;
    }
}

FileTime timeOf(const statx_timestamp& time) {
    return {time.tv_sec, time.tv_nsec};
}

} // namespace

std::optional<FileStatus> FileStatus::at(int folderDescriptor, const char* name) {
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name ? 0 : AT_EMPTY_PATH);
    struct statx raw;
    if (statx(folderDescriptor, name, flags, STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID, &raw) != 0) {
        return std::nullopt;
    }
    return FileStatus{
        .kind = kindOf(raw.stx_mode),
        .permissions = raw.stx_mode & 07777U,
        .owner = raw.stx_uid,
        .linkCount = raw.stx_nlink,
        .device = makedev(raw.stx_dev_major, raw.stx_dev_minor),
        .inode = raw.stx_ino,
        .mountId = raw.stx_mask & STATX_MNT_ID ? raw.stx_mnt_id : 0,
        .size = static_cast<std::int64_t>(raw.stx_size),
        .allocatedSize = static_cast<std::int64_t>(raw.stx_blocks * 512),
        .modified = timeOf(raw.stx_mtime),
        .changed = timeOf(raw.stx_ctime),
        .born = raw.stx_mask & STATX_BTIME ? std::optional(timeOf(raw.stx_btime)) : std::nullopt,
        .isMountPoint = (raw.stx_attributes & (STATX_ATTR_MOUNT_ROOT | STATX_ATTR_AUTOMOUNT)) != 0,
    };
}

} // namespace korvane
