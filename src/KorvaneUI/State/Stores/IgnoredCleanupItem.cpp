#include "KorvaneUI/State/Stores/IgnoredCleanupItem.h"

#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Stores/StoredValues.h"

namespace korvane {
namespace {

void members(auto& item, auto visit) {
    visit("id", item.id);
    visit("displayName", item.displayName);
    visit("category", item.category);
    visit("sizeBytes", item.sizeBytes);
    visit("ignoredAt", item.ignoredAt);
    visit("expiresAt", item.expiresAt);
}

} // namespace

IgnoredCleanupItem IgnoredCleanupItem::of(const CleanupCandidate& candidate, CleanupIgnoreDuration duration,
                                          Date ignoredAt) {
    return {
        .id = candidate.id,
        .displayName = candidate.displayName,
        .path = candidate.url,
        .category = candidate.category,
        .sizeBytes = candidate.sizeBytes,
        .ignoredAt = ignoredAt,
        .duration = duration,
        .expiresAt = expirationDate(duration, ignoredAt),
    };
}

void to_json(Json& json, const IgnoredCleanupItem& item) {
    members(item, memberWriter(json));
    writeMember(json, "path", item.path.identifierText());
    writeMember(json, "duration", item.duration);
}

void from_json(const Json& json, IgnoredCleanupItem& item) {
    members(item, memberReader(json));
    item.path = readPath(json, "path");
    item.duration = optionalMember<CleanupIgnoreDuration>(json, "duration")
                        .value_or(CleanupIgnoreDuration::untilShownAgain);
    if (!item.expiresAt || item.duration == CleanupIgnoreDuration::untilShownAgain) {
        item.expiresAt = expirationDate(item.duration, item.ignoredAt);
    }
}

} // namespace korvane
