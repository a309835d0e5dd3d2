#include "CleanerCore/Scan/SkippedItem.h"

#include "Host/JsonCoding.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

void members(auto& item, auto visit) {
    visit("url", item.url);
    visit("reason", item.reason);
}

} // namespace

bool StorageScannerSkipReason::needsAttention(std::string_view reason) {
    constexpr std::array expected{folderDoesNotExist,        symbolicLinkSkipped, protectedUserDataPath,
                                  containsProtectedUserData, recentlyModified,    emptyItem,
                                  scanRootNotCandidate};
    return std::find(expected.begin(), expected.end(), reason) == expected.end();
}

void to_json(Json& json, const SkippedItem& item) {
    members(item, memberWriter(json));
}

void from_json(const Json& json, SkippedItem& item) {
    members(item, memberReader(json));
}

} // namespace korvane
