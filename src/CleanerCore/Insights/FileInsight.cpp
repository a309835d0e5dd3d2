#include "CleanerCore/Insights/FileInsight.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

namespace korvane {

void to_json(Json& json, const FileTime& time) {
    json = {{"seconds", time.seconds}, {"nanoseconds", time.nanoseconds}};
}

void from_json(const Json& json, FileTime& time) {
    readMember(json, "seconds", time.seconds);
    readMember(json, "nanoseconds", time.nanoseconds);
}

namespace {

void members(auto& file, auto visit) {
    visit("id", file.id);
    visit("url", file.url);
    visit("displayName", file.displayName);
    visit("parentPath", file.parentPath);
    visit("sizeBytes", file.sizeBytes);
    visit("lastModified", file.lastModified);
    visit("resourceIdentity", file.resourceIdentity);
    visit("linkCount", file.linkCount);
    visit("changeTime", file.changeTime);
    visit("kind", file.kind);
    visit("detail", file.detail);
    visit("safety", file.safety);
}

} // namespace

FileInsight FileInsight::make(FileInsight fields) {
    fields.id = std::string(rawValue(fields.kind)) + ':' + fields.url.identifierText();
    fields.displayName = fields.url.displayName();
    fields.parentPath = fields.url.parent().text();
    fields.sizeBytes = atLeastZero(fields.sizeBytes);
    return fields;
}

CleanupCandidate FileInsight::cleanupCandidate(CleanupCategory category) const {
    return CleanupCandidate::make({.url = url,
                                   .displayName = displayName,
                                   .category = category,
                                   .sizeBytes = sizeBytes,
                                   .lastModified = lastModified,
                                   .resourceIdentity = resourceIdentity,
                                   .safety = safety});
}

void to_json(Json& json, const FileInsight& file) {
    members(file, memberWriter(json));
}

void from_json(const Json& json, FileInsight& file) {
    members(file, memberReader(json));
}

} // namespace korvane
