#include "Host/Mounts.h"

#include "Host/Directory.h"
#include "Host/FileDescriptor.h"
#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/Links.h"
#include "Host/Text.h"

#include <algorithm>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

namespace korvane {
namespace {

// The kernel writes a blank as \040, and udev as \x20.
std::string unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t position = 0; position < text.size(); ++position) {
        std::optional<unsigned long long> byte;
        if (text[position] == '\\' && position + 3 < text.size()) {
            byte = text[position + 1] == 'x' ? parseUnsigned(text.substr(position + 2, 2), 16)
                                             : parseUnsigned(text.substr(position + 1, 3), 8);
        }
        bytes += byte ? static_cast<char>(*byte) : text[position];
        position += byte ? 3 : 0;
    }
    return bytes;
}

// id parent major:minor root point options [optional fields] - type source options
std::optional<Mount> parseMount(std::string_view line) {
    const auto fields = split(line, ' ', EmptyPieces::keep);
    const auto dash = std::find(fields.begin(), fields.end(), "-");
    const auto id = parseUnsigned(fields.front());
    if (!id || dash - fields.begin() < 6 || fields.end() - dash < 3) {
        return std::nullopt;
    }
    const auto numbers = split(fields[2], ':', EmptyPieces::keep);
    const auto major = numbers.size() == 2 ? parseUnsigned(numbers[0]) : std::nullopt;
    const auto minor = numbers.size() == 2 ? parseUnsigned(numbers[1]) : std::nullopt;
    if (!major || !minor || *major > UINT32_MAX || *minor > UINT32_MAX) {
        return std::nullopt;
    }
    return Mount{*id, makedev(static_cast<unsigned>(*major), static_cast<unsigned>(*minor)),
                 FileURL(unescaped(fields[4])), unescaped(dash[2])};
}

// The label whose link leads to a block device of this number.
std::optional<std::string> labelOfDevice(std::uint64_t device, const FileURL& labelFolder) {
    try {
        for (const std::string& label : Directory::open(labelFolder).list().names) {
            struct stat target {};
            if (stat(labelFolder.appending(label).path().c_str(), &target) == 0 && S_ISBLK(target.st_mode) &&
                target.st_rdev == device) {
                return displayText(unescaped(label));
            }
        }
    } catch (const FileError&) {
        // The folder is missing while no volume has a label.
    }
    return std::nullopt;
}

} // namespace

bool hasMountAtOrBelow(const FileURL& folder, const FileURL& procRoot) {
    return std::ranges::any_of(readMounts(procRoot),
                               [&](const Mount& mount) { return mount.point.isAtOrInside(folder); });
}

std::vector<Mount> readMounts(const FileURL& procRoot) {
    std::string table;
    try {
        table = readFile(procRoot.appending("self/mountinfo"), 64 << 20);
    } catch (const FileError&) {
        return {};
    }
    std::vector<Mount> mounts;
    for (const std::string_view line : split(table, '\n')) {
        if (auto mount = parseMount(line)) {
            mounts.push_back(std::move(*mount));
        }
    }
    return mounts;
}

std::string volumeNameOf(const Mount& mount, const FileURL& labelFolder) {
    try {
        const FileURL device = resolvingSymbolicLinks(FileURL(mount.source));
        for (const std::string& label : Directory::open(labelFolder).list().names) {
            if (resolvingSymbolicLinks(labelFolder.appending(label)) == device) {
                return displayText(unescaped(label));
            }
        }
    } catch (const FileError&) {
        // The folder is missing while no volume has a label.
    }
    return mount.point.text();
}

std::optional<std::string> volumeNameOf(std::uint64_t mountId, std::uint64_t device, const FileURL& procRoot,
                                        const FileURL& labelFolder) {
    const std::vector<Mount> mounts = readMounts(procRoot);
    const auto own =
        std::ranges::find_if(mounts, [&](const Mount& mount) { return mountId && mount.id == mountId; });
    if (own != mounts.end()) {
        return volumeNameOf(*own, labelFolder);
    }
    // A mount of another namespace, or a kernel that gives no mount's id.
    const auto same =
        std::ranges::find_if(mounts, [&](const Mount& mount) { return mount.device == device; });
    if (same != mounts.end()) {
        return volumeNameOf(*same, labelFolder);
    }
    // A chroot's table leaves out the mount that holds its root, whose point lies outside it.
    struct stat root {};
    if (stat(procRoot.appending("self/root").path().c_str(), &root) == 0 && root.st_dev == device) {
        return labelOfDevice(device, labelFolder).value_or("/");
    }
    return std::nullopt;
}

bool hasCaseSensitiveNames(const FileURL& folder) {
    const FileDescriptor opened(open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) {
        return true;
    }
    struct statfs volume {};
    if (fstatfs(opened.get(), &volume) == 0 &&
        (volume.f_type == MSDOS_SUPER_MAGIC || volume.f_type == EXFAT_SUPER_MAGIC)) {
        return false;
    }
    long flags = 0;
    return ioctl(opened.get(), FS_IOC_GETFLAGS, &flags) != 0 || (flags & FS_CASEFOLD_FL) == 0;
}

} // namespace korvane
