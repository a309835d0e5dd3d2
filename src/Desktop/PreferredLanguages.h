#pragma once

#include <string>
#include <vector>

namespace korvane {

/// The user's languages as the desktop orders them, such as "zh-TW" or "de".
std::vector<std::string> systemPreferredLanguages();

} // namespace korvane
