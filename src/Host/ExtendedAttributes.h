#pragma once

#include "Host/FileURL.h"

#include <optional>
#include <string>

namespace korvane {

/// None when the attribute is missing, empty or cannot be read. Links are followed.
std::optional<std::string> extendedAttribute(const char* name, const FileURL& url);

} // namespace korvane
