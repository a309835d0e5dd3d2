#pragma once

#include "Host/FileURL.h"

namespace korvane {

/// The path with every link resolved. What does not exist, or cannot be looked at, is kept as it stands.
FileURL resolvingSymbolicLinks(const FileURL& url);

} // namespace korvane
