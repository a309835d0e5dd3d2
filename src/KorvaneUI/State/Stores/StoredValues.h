#pragma once

#include "Host/FileURL.h"

#include <string>

// The JSON forms that the stores' records share. Reading throws DecodingError.
namespace korvane {

/// Reads what `FileURL::identifierText` wrote: a plain path, or the URL of one that is not UTF-8.
FileURL readPath(const Json& object, const char* key);
std::string readBase64(const Json& object, const char* key);

} // namespace korvane
