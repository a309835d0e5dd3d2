#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"
#include "StoreFixture.h"

#include <QSignalSpy>

namespace korvane::testing {
namespace {

using enum CleanupIgnoreDuration;
using ::testing::ElementsAre;

CleanupCandidate candidate(const std::string& name) {
    return CleanupCandidate::make({.url = FileURL("/cache/" + name), .sizeBytes = 7});
}

std::vector<std::string> namesIn(const std::vector<IgnoredCleanupItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.path.lastPathComponent());
    }
    return names;
}

class IgnoreStore : public StoreFixture {
protected:
    /// Stores one entry for each set of changes to a complete one.
    void storeEntries(const std::vector<const char*>& patches) {
        Json entries = Json::array();
        for (const char* patch : patches) {
            entries.push_back(
                Json::parse(R"({"id": "i", "displayName": "n", "path": "/p", "category": "userLogs",
                                              "sizeBytes": 1, "ignoredAt": 800000000})"));
            entries.back().merge_patch(Json::parse(patch));
        }
        defaults().set(CleanupIgnoreStore::defaultStorageKey, entries.dump());
    }
};

TEST_F(IgnoreStore, KeepsSnoozesAcrossARestartUntilTheyExpire) {
    std::vector<IgnoredCleanupItem> saved;
    {
        CleanupIgnoreStore store(defaults(), clock);
        EXPECT_TRUE(store.ignore(candidate("day"), oneDay, now));
        EXPECT_TRUE(store.ignore(candidate("week\xFF"), oneWeek, now + 0.1));
        EXPECT_TRUE(store.ignore(candidate("100%41")));
        saved = store.items();
    }
    {
        const CleanupIgnoreStore store(restart(), clock);
        EXPECT_EQ(store.items(), saved);
        EXPECT_TRUE(store.isIgnored(candidate("day"), now + 86'399.9));
        EXPECT_FALSE(store.isIgnored(candidate("day"), now + day));
        EXPECT_FALSE(store.isIgnored(candidate("week\xFE"), now));
        EXPECT_THAT(namesIn(store.activeItems(now + 7 * day)), ElementsAre("week\xFF", "100%41"));
        EXPECT_THAT(store.activeIgnoredIDs(now + 7 * day + 1), ElementsAre("userCaches:/cache/100%41"));
    }
    // A launch prunes, and saves that: the entry stays away when the clock is set back.
    EXPECT_EQ(CleanupIgnoreStore(restart(), [&] { return now + day; }).items().size(), 2);
    EXPECT_EQ(CleanupIgnoreStore(restart(), clock).items().size(), 2);
}

TEST_F(IgnoreStore, ListsTheNewestFirstAndEachCandidateOnce) {
    CleanupIgnoreStore store(defaults(), clock);
    store.ignore(candidate("expiring"), oneDay, now - day);
    store.ignore(candidate("again"), untilShownAgain, now - 2);
    for (const char* name : {"file2", "file10", "File1"}) {
        store.ignore(candidate(name), oneWeek, now - 1);
    }
    EXPECT_THAT(namesIn(store.items()), ElementsAre("File1", "file2", "file10", "again", "expiring"));

    EXPECT_TRUE(store.ignore(candidate("again"), oneDay, now));
    EXPECT_TRUE(store.remove(store.items()[2].id));
    EXPECT_THAT(namesIn(store.items()), ElementsAre("again", "File1", "file10"));
    EXPECT_EQ(store.items().front().expiresAt, now + day);
}

TEST_F(IgnoreStore, WritesNothingWhenNothingChanges) {
    CleanupIgnoreStore store(defaults(), clock);
    EXPECT_FALSE(store.removeAll());
    EXPECT_EQ(defaults().string(CleanupIgnoreStore::defaultStorageKey), std::nullopt);

    store.ignore(candidate("a"), oneDay, now);
    const QSignalSpy changes(&store, &CleanupIgnoreStore::itemsChanged);
    EXPECT_FALSE(store.ignore(candidate("a"), oneDay, now));
    EXPECT_FALSE(store.remove("unknown"));
    EXPECT_FALSE(store.pruneExpired(now + 1));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(IgnoreStore, OnlySnoozesWhatNeedsAManualReview) {
    CleanupIgnoreStore store(defaults(), clock);
    for (const auto& fields : {CleanupCandidate{.category = CleanupCategory::buildArchives},
                               CleanupCandidate{.safety = CleanupSafety::manualReview},
                               CleanupCandidate{.requiresManualReviewBySource = true}}) {
        EXPECT_THAT(availableIgnoreDurations(fields), ElementsAre(oneDay, oneWeek));
        EXPECT_EQ(defaultIgnoreDuration(fields), oneWeek);
        EXPECT_FALSE(store.ignore(CleanupCandidate::make(fields), untilShownAgain, now));
    }
    EXPECT_TRUE(store.items().empty());
}

TEST_F(IgnoreStore, FillsInAMissingDurationOrExpiryAndSortsWhatItReads) {
    storeEntries({R"({"path": "/d", "duration": "oneDay", "expiresAt": 800000005})",
                  R"({"path": "/c", "duration": "oneWeek"})",
                  R"({"path": "/b", "duration": "untilShownAgain", "expiresAt": 1})", R"({"path": "/a"})"});
    const auto items = CleanupIgnoreStore(defaults(), clock).items();
    ASSERT_THAT(namesIn(items), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(items[0].duration, untilShownAgain);
    EXPECT_EQ(items[1].expiresAt, std::nullopt);
    EXPECT_EQ(items[2].expiresAt, now + 7 * day);
    EXPECT_EQ(items[3].expiresAt, now + 5);
}

TEST_F(IgnoreStore, RefusesTheWholeListForOneBadEntryInTheLanguageInForce) {
    defaults().set(languageStorageKey, "ko");
    for (const char* patch : {R"({"sizeBytes": null})", R"({"duration": "oneYear"})",
                              R"({"expiresAt": "soon"})", R"({"path": "/a\u0000b"})"}) {
        storeEntries({"{}", patch});
        const CleanupIgnoreStore store(defaults(), clock);
        EXPECT_TRUE(store.items().empty()) << patch;
        EXPECT_THAT(messageOf(store), ::testing::StartsWith("숨긴 항목 목록을 불러오지 못했습니다."));
    }
}

TEST(IgnoreDuration, NamesTheEndOfASnoozeInTheLanguage) {
    // Mid-May 2025, whatever the time zone.
    const Date end = Date::fromUnixSeconds(1'747'469'000);
    EXPECT_THAT(snoozeUntilText(oneDay, end, AppLanguage::english).toStdString(),
                ::testing::MatchesRegex("Locally hidden from cleanup review until May 1., 2025.*M\\."));
    EXPECT_THAT(snoozeUntilText(oneWeek, end, AppLanguage::korean).toStdString(),
                ::testing::StartsWith("정리 항목 검토 화면에서 2025. 5. 1"));
    EXPECT_EQ(snoozeUntilText(oneWeek, std::nullopt, AppLanguage::english),
              "Temporarily hidden from cleanup review on this device.");
    EXPECT_EQ(snoozeUntilText(untilShownAgain, end, AppLanguage::english),
              "Locally hidden from cleanup review until you show it again.");
}

} // namespace
} // namespace korvane::testing
