#include "Host/ExtendedAttributes.h"

#include <linux/limits.h>
#include <sys/xattr.h>

namespace korvane {

std::optional<std::string> extendedAttribute(const char* name, const FileURL& url) {
    // Room for the largest value, so that one call reads it and it cannot change in between.
    std::string value(XATTR_SIZE_MAX, '\0');
    const ssize_t size = getxattr(url.path().c_str(), name, value.data(), value.size());
    if (size <= 0) {
        return std::nullopt;
    }
    return value.substr(0, static_cast<std::size_t>(size));
}

} // namespace korvane
