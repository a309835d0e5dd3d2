#pragma once

#include <string_view>

// How the storage form of an entry finds the failure reasons that would reveal a path. A path begins the
// text, or follows white space or an opening delimiter.
namespace korvane {

/// "~/name" or "~user/".
bool containsHomeRelativePath(std::u32string_view scalars);
bool containsAbsolutePath(std::u32string_view scalars);

} // namespace korvane
