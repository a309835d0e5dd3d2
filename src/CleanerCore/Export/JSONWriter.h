#pragma once

#include "Host/Json.h"

#include <string>

namespace korvane {

/// The file's bytes: pretty-printed, with sorted keys and escaped slashes, and valid UTF-8 whatever the
/// texts hold. Throws std::domain_error for a number that is not finite.
std::string jsonData(Json document);

} // namespace korvane
