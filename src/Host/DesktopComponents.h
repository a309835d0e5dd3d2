#pragma once

#include <string>
#include <vector>

namespace korvane {

/// The programs that make up the common desktops, by desktop entry id and by window class, in lower case.
std::vector<std::string> desktopComponentIdentifiers();

} // namespace korvane
