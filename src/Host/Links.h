#pragma once

#include "Host/FileDescriptor.h"
#include "Host/FileURL.h"

namespace korvane {

/// The path with every link resolved. What does not exist, or cannot be looked at, is kept as it stands.
FileURL resolvingSymbolicLinks(const FileURL& url);

/// For the host layer: holds the item, in one call, if no part of its path is a link. Older kernels and
/// some sandboxes refuse the call, so a failure proves nothing: then look at each part in turn.
FileDescriptor holdWithoutLinks(const FileURL& url, int extraFlags = 0);

} // namespace korvane
