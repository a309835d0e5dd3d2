#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

// Text as a reader sees it. Nothing here depends on the process locale.
namespace korvane {

/// The one spelling (NFC) that all canonically equivalent texts share.
std::string canonicalForm(std::string_view text);

/// Each with the marks that belong to it. They point into `text`.
std::vector<std::string_view> userPerceivedCharacters(std::string_view text);

/// Dictionary order, in which an accent tells two texts apart and letter case does not.
std::weak_ordering compareIgnoringCase(std::string_view left, std::string_view right);

/// Keys that compare bytewise as a file manager orders the texts: runs of digits by their value, and letter
/// case only to break a tie.
std::string naturalSortKey(std::string_view text);

/// Without letter case and accents, so that a plain search finds "cache" for "CACHÉ".
std::string searchFolded(std::string_view text);
/// Makes what `searchFolded` uses now: the library makes it at the first use behind a lock that the threads
/// started afterwards cannot see, so they should start after this.
void prepareSearchFolding();

} // namespace korvane
