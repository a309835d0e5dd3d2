#pragma once

#include "CleanerCore/Scan/CleanupCategory.h"
#include "CleanerCore/Scan/CleanupScanMode.h"
#include "Host/Json.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace korvane {

enum class CleanupReviewProfileID { balanced, downloads, developerCaches };

constexpr auto rawValues(CleanupReviewProfileID) {
    return rawValueList("balanced", "downloads", "developerCaches");
}

QString title(CleanupReviewProfileID id, AppLanguage language);

enum class CleanupReviewProfileScope { standardSafeRoots, downloadsInsights, developerCacheReview };

constexpr auto rawValues(CleanupReviewProfileScope) {
    return rawValueList("standardSafeRoots", "downloadsInsights", "developerCacheReview");
}

/// Describes what a review looks at. It never scans or selects anything itself.
struct CleanupReviewProfile {
    CleanupReviewProfileID id = CleanupReviewProfileID::balanced;
    CleanupReviewProfileScope scope = CleanupReviewProfileScope::standardSafeRoots;
    CleanupScanMode scanMode = CleanupScanMode::standard;
    std::vector<CleanupCategory> categories;
    bool includesCustomFolders = false;
    bool respectsIgnoreAndSnoozeRules = true;

    static const std::vector<CleanupReviewProfile>& builtInProfiles();
    static const CleanupReviewProfile& profile(CleanupReviewProfileID id);

    QString summary(AppLanguage language, std::int64_t ignoredItemCount) const;
    QString safetyNote(AppLanguage language) const;

    bool operator==(const CleanupReviewProfile&) const = default;
};

void to_json(Json& json, const CleanupReviewProfile& profile);
void from_json(const Json& json, CleanupReviewProfile& profile);

} // namespace korvane
