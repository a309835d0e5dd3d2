#pragma once

#include "Host/FileURL.h"

#include <cstdint>
#include <string>

namespace korvane {

/// One tile of the storage map: a scanned folder, and what was counted in it.
struct StorageMapItem {
    std::string id;
    FileURL url;
    std::string displayName;
    std::int64_t sizeBytes = 0;
    std::int64_t itemCount = 0;
    /// The walk stopped at a limit, or could not list everything.
    bool isTruncated = false;

    /// Derives the id, and floors the size and the count at 0.
    static StorageMapItem make(StorageMapItem fields);

    bool operator==(const StorageMapItem&) const = default;
};

void to_json(Json& json, const StorageMapItem& item);
void from_json(const Json& json, StorageMapItem& item);

} // namespace korvane
