#include "CleanerCore/Scan/ScanLocation.h"

#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void members(auto& location, auto visit) {
    visit("rootURL", location.rootURL);
    visit("category", location.category);
    visit("displayName", location.displayName);
    visit("depth", location.depth);
    visit("isSelectedByDefault", location.isSelectedByDefault);
    visit("safety", location.safety);
    visit("minimumModificationAge", location.minimumModificationAge);
    visit("includesHiddenFiles", location.includesHiddenFiles);
    visit("includesPackageDescendants", location.includesPackageDescendants);
    visit("appCacheContext", location.appCacheContext);
}

} // namespace

ScanLocation ScanLocation::make(ScanLocation fields) {
    if (fields.displayName.empty()) {
        fields.displayName = fields.rootURL.displayName();
    }
    fields.minimumModificationAge = fields.minimumModificationAge > 0 ? fields.minimumModificationAge : 0;
    return fields;
}

std::vector<FileURL> rootURLsOf(std::span<const ScanLocation> locations) {
    std::vector<FileURL> roots;
    roots.reserve(locations.size());
    for (const ScanLocation& location : locations) {
        roots.push_back(location.rootURL);
    }
    return roots;
}

void to_json(Json& json, const ScanLocation& location) {
    members(location, memberWriter(json));
}

void from_json(const Json& json, ScanLocation& location) {
    members(location, memberReader(json));
}

} // namespace korvane
