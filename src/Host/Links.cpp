#include "Host/Links.h"

#include <array>
#include <climits>
#include <cstdlib>

namespace korvane {

FileURL resolvingSymbolicLinks(const FileURL& url) {
    std::array<char, PATH_MAX> resolved;
    for (FileURL known = url; !known.isFileSystemRoot(); known = known.parent()) {
        if (realpath(known.path().c_str(), resolved.data())) {
            return FileURL(resolved.data()).appending(url.relativePath(known));
        }
    }
    return url;
}

} // namespace korvane
