#include "Host/Links.h"

#include <array>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace korvane {

FileURL resolvingSymbolicLinks(const FileURL& url) {
    if (holdWithoutLinks(url)) {
        return url;
    }
    std::array<char, PATH_MAX> resolved;
    for (FileURL known = url; !known.isFileSystemRoot(); known = known.parent()) {
        if (realpath(known.path().c_str(), resolved.data())) {
            return FileURL(resolved.data()).appending(url.relativePath(known));
        }
    }
    return url;
}

FileDescriptor holdWithoutLinks(const FileURL& url, int extraFlags) {
    const open_how how{.flags = static_cast<unsigned>(O_PATH | O_CLOEXEC | extraFlags),
                       .resolve = RESOLVE_NO_SYMLINKS};
    return FileDescriptor(
        static_cast<int>(syscall(SYS_openat2, AT_FDCWD, url.path().c_str(), &how, sizeof how)));
}

} // namespace korvane
