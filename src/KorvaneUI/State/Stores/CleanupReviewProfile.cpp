#include "KorvaneUI/State/Stores/CleanupReviewProfile.h"

#include "Host/JsonCoding.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <QStringList>

#include <algorithm>

namespace korvane {
namespace {

void members(auto& profile, auto visit) {
    visit("id", profile.id);
    visit("scope", profile.scope);
    visit("scanMode", profile.scanMode);
    visit("categories", profile.categories);
    visit("includesCustomFolders", profile.includesCustomFolders);
    visit("respectsIgnoreAndSnoozeRules", profile.respectsIgnoreAndSnoozeRules);
}

} // namespace

QString title(CleanupReviewProfileID id, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (id) {
    case CleanupReviewProfileID::balanced: return copy.text("균형 검토", "Balanced review");
    case CleanupReviewProfileID::downloads: return copy.text("다운로드 중심", "Downloads review");
    case CleanupReviewProfileID::developerCaches: return copy.text("개발 캐시 중심", "Developer caches");
    }
    Q_UNREACHABLE();
}

const std::vector<CleanupReviewProfile>& CleanupReviewProfile::builtInProfiles() {
    using enum CleanupCategory;
    using enum CleanupReviewProfileID;
    using enum CleanupReviewProfileScope;
    static const std::vector<CleanupReviewProfile> profiles{
        {balanced, standardSafeRoots, CleanupScanMode::standard, {userCaches, userLogs, temporaryFiles}},
        {downloads, downloadsInsights, CleanupScanMode::standard, {temporaryFiles}},
        {developerCaches,
         developerCacheReview,
         CleanupScanMode::aggressive,
         {xcodeDerivedData, simulatorCaches, xcodeDeviceSupport}},
    };
    return profiles;
}

const CleanupReviewProfile& CleanupReviewProfile::profile(CleanupReviewProfileID id) {
    const auto& profiles = builtInProfiles();
    const auto found = std::ranges::find(profiles, id, &CleanupReviewProfile::id);
    return found == profiles.end() ? profiles.front() : *found;
}

QString CleanupReviewProfile::summary(AppLanguage language, std::int64_t ignoredItemCount) const {
    const KorvaneCopy copy(language);
    QStringList titles;
    for (const CleanupCategory category : categories) {
        titles.push_back(copy.categoryTitle(category));
    }
    const QString mode = copy.scanModeTitle(scanMode);
    const QString names = titles.join(" · ");
    const QString count = QString::number(ignoredItemCount);
    return copy.text(mode + " 스캔 · " + names + " · 제외·숨김 " + count + "개 반영",
                     mode + " scan · " + names + " · respects " + count + " ignored/snoozed items");
}

QString CleanupReviewProfile::safetyNote(AppLanguage language) const {
    const KorvaneCopy copy(language);
    if (scanMode == CleanupScanMode::aggressive) {
        return copy.text("확장 스캔도 항목을 자동 선택하지 않습니다.",
                         "Aggressive review still does not auto-select items.");
    }
    return copy.text("이 설정은 스캔 범위를 넓히지 않습니다.", "Saved profiles do not widen scan roots.");
}

void to_json(Json& json, const CleanupReviewProfile& profile) {
    members(profile, memberWriter(json));
}

void from_json(const Json& json, CleanupReviewProfile& profile) {
    members(profile, memberReader(json));
}

} // namespace korvane
