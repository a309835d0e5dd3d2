#pragma once

#include "Host/Text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace korvane {

/// A path as the advisors search it: in lower case, with slashes for backslashes, and with a slash at the
/// end, so that a search for "/name/" finds whole components only.
inline std::string pathForMatching(std::string_view path) {
    std::string text = lowercased(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    text += '/';
    return text;
}

} // namespace korvane
