#pragma once

#include "KorvaneUI/State/Stores/CleanupIgnoreDuration.h"

namespace korvane {

/// A candidate that the user snoozed or hid.
struct IgnoredCleanupItem {
    /// The candidate's.
    std::string id;
    std::string displayName;
    FileURL path;
    CleanupCategory category = CleanupCategory::userCaches;
    std::int64_t sizeBytes = 0;
    Date ignoredAt;
    CleanupIgnoreDuration duration = CleanupIgnoreDuration::untilShownAgain;
    std::optional<Date> expiresAt;

    static IgnoredCleanupItem of(const CleanupCandidate& candidate, CleanupIgnoreDuration duration,
                                 Date ignoredAt);

    bool isActive(Date time) const { return !expiresAt || time < *expiresAt; }

    bool operator==(const IgnoredCleanupItem&) const = default;
};

void to_json(Json& json, const IgnoredCleanupItem& item);
void from_json(const Json& json, IgnoredCleanupItem& item);

} // namespace korvane
