#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Stores/CleanupReviewPreferencesStore.h"
#include "StoreFixture.h"

#include <QSignalSpy>

namespace korvane::testing {
namespace {

using enum AppLanguage;
using enum CleanupReviewCadence;
using enum CleanupReviewProfileID;
using Status = CleanupReviewCadenceStatus;
using ReviewPreferences = StoreFixture;

TEST(ReviewCadence, CountsTheDaysLeftRoundedUp) {
    using enum Status::Kind;
    const Date now{1000 * day};
    EXPECT_EQ(status(off, now - 365 * day, now), Status{disabled});
    EXPECT_EQ(status(weekly, std::nullopt, now), Status{notStarted});
    EXPECT_EQ(status(weekly, now - 7 * day, now), (Status{due, now, 0}));
    EXPECT_EQ(status(weekly, now - 9 * day, now), (Status{due, now - 2 * day, 0}));
    EXPECT_EQ(status(monthly, now, now), (Status{upcoming, now + 30 * day, 30}));
    for (const auto& [remaining, days] : {std::pair{1.0, 1}, {day, 1}, {day + 1, 2}, {8 * day, 8}}) {
        EXPECT_EQ(status(weekly, now + remaining - 7 * day, now), (Status{upcoming, now + remaining, days}));
    }

    EXPECT_EQ(Status{upcoming}.message(english), "Next safety review reminder in 1 day.");
    EXPECT_EQ(status(monthly, now, now).message(english), "Next safety review reminder in 30 days.");
    EXPECT_EQ(status(monthly, now, now).message(korean), "30일 후 다음 안전 검토를 알려드립니다.");
}

TEST(ReviewProfile, DescribesItself) {
    const auto& profile = CleanupReviewProfile::profile(balanced);
    // Linux keeps no per-user log folder, and a Linux home holds no Xcode or Simulator caches.
    EXPECT_EQ(profile.summary(english, 2),
              "Standard scan · User Caches · Temporary Files · respects 2 ignored/snoozed items");
    EXPECT_EQ(profile.summary(korean, 0), "표준 스캔 · 사용자 캐시 · 임시 파일 · 제외·숨김 0개 반영");
    for (const AppLanguage language : allCases<AppLanguage>()) {
        for (const auto& each : CleanupReviewProfile::builtInProfiles()) {
            const QString summary = each.summary(language, 1);
            for (const char* name : {"User Logs", "Xcode", "Simulator", "사용자 로그"})
                EXPECT_FALSE(summary.contains(QString::fromUtf8(name))) << summary.toStdString();
        }
    }
    EXPECT_EQ(profile.safetyNote(english), "Saved profiles do not widen scan roots.");
    EXPECT_EQ(CleanupReviewProfile::profile(developerCaches).safetyNote(english),
              "Aggressive review still does not auto-select items.");
}

TEST(ReviewProfile, NeedsEveryKeyOfItsJson) {
    Json json =
        Json::parse(R"({"id": "developerCaches", "scope": "developerCacheReview", "scanMode": "aggressive",
        "categories": ["xcodeDerivedData", "simulatorCaches", "xcodeDeviceSupport"],
        "includesCustomFolders": false, "respectsIgnoreAndSnoozeRules": true})");
    EXPECT_EQ(Json(CleanupReviewProfile::profile(developerCaches)), json);
    EXPECT_EQ(decode<CleanupReviewProfile>(json), CleanupReviewProfile::profile(developerCaches));
    json.erase("includesCustomFolders");
    EXPECT_THROW(decode<CleanupReviewProfile>(json), DecodingError);
}

TEST_F(ReviewPreferences, SurviveARestartAndAFailedWrite) {
    const auto expectChosenValues = [&](const CleanupReviewPreferencesStore& store) {
        EXPECT_EQ(store.cadence(), monthly);
        EXPECT_EQ(store.selectedProfile().id, downloads);
        EXPECT_EQ(store.lastReviewedAt(), now + 0.25);
    };
    {
        CleanupReviewPreferencesStore store(defaults());
        const QSignalSpy changes[] = {{&store, &CleanupReviewPreferencesStore::cadenceChanged},
                                      {&store, &CleanupReviewPreferencesStore::selectedProfileIDChanged},
                                      {&store, &CleanupReviewPreferencesStore::lastReviewedAtChanged}};
        EXPECT_TRUE(store.setCadence(monthly) && store.selectProfile(downloads) &&
                    store.markReviewed(now + 0.25));

        blockWrites();
        EXPECT_FALSE(store.setCadence(off) || store.selectProfile(balanced) || store.markReviewed(now + day));
        EXPECT_THAT(messageOf(store), ::testing::StartsWith("Could not save review settings: "));
        expectChosenValues(store);
        for (const QSignalSpy& spy : changes) {
            EXPECT_EQ(spy.count(), 1);
        }

        allowWrites();
        EXPECT_TRUE(store.setCadence(monthly));
        EXPECT_EQ(store.lastErrorMessage(), std::nullopt);
    }
    expectChosenValues(CleanupReviewPreferencesStore(restart()));
    EXPECT_EQ(defaults().string("korvane.cleanupReviewLoop.cadence"), "monthly");
    EXPECT_EQ(defaults().string("korvane.cleanupReviewLoop.selectedProfileID"), "downloads");
    EXPECT_EQ(defaults().string("korvane.cleanupReviewLoop.lastReviewedAt"), "1778307200.25");
}

TEST_F(ReviewPreferences, FallBackForWhatTheyDoNotKnow) {
    defaults().set("korvane.cleanupReviewLoop.cadence", "Monthly");
    defaults().set("korvane.cleanupReviewLoop.selectedProfileID", "developercaches");
    for (const char* time : {"0", "-5", "nan", "yesterday"}) {
        defaults().set("korvane.cleanupReviewLoop.lastReviewedAt", time);
        const CleanupReviewPreferencesStore store(defaults());
        EXPECT_EQ(store.cadence(), weekly);
        EXPECT_EQ(store.selectedProfileID(), balanced);
        EXPECT_EQ(store.lastReviewedAt(), std::nullopt) << time;
    }
    defaults().set("korvane.cleanupReviewLoop.lastReviewedAt", "1e300");
    const auto farAhead = CleanupReviewPreferencesStore(defaults()).lastReviewedAt();
    EXPECT_GT(status(weekly, farAhead, now).daysUntilNextReview, 0);
}

} // namespace
} // namespace korvane::testing
