#pragma once

#include <string>
#include <string_view>

// Comparing UTF-8 text as people do. Nothing here depends on the process locale.
namespace korvane {

/// Keys that compare bytewise as a file manager orders the texts: runs of digits by their value, and letter
/// case only to break a tie.
std::string naturalSortKey(std::string_view text);

/// Without letter case and accents, so that a plain search finds "cache" for "CACHÉ".
std::string searchFolded(std::string_view text);

} // namespace korvane
