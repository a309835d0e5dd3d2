#include "AuditFixtures.h"
#include "CleanerCore/Audit/CleanupAuditLogCoding.h"
#include "Support/Privileges.h"

#include <random>

#include <sys/stat.h>

namespace korvane::testing::audit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

auto isSetAsideAs(const std::string& reason) {
    return MatchesRegex("log\\." + reason + "-1700000000-[0-9A-F-]{36}");
}

/// A log of one entry, followed by the given elements.
std::string logWith(const std::string& elements) {
    return '[' + Json(entryAt(1)).dump() + ',' + elements + ']';
}

/// A log of one linked entry, with one piece of its text replaced.
std::string logEdited(const std::string& from, const std::string& to) {
    std::string text = Json(chainOf(1)).dump();
    return text.replace(text.find(from), from.size(), to);
}

TEST(DamagedAuditLog, SteppingOverBadElementsHasABudget) {
    const auto numbers = [](std::size_t count) { return Json(count, 0).dump(); };
    const std::vector<std::tuple<const char*, std::string, bool>> cases{
        {"the whole budget", numbers(4999) + ',' + numbers(4999), true},
        {"one value more", numbers(4999) + ',' + numbers(4999) + ",true", false},
        {"nulls are free", numbers(9997) + R"(,null,{"a":null,"b":[null]})", true},
        {"the greatest depth", nestedArrays(64), true},
        {"one level more", nestedArrays(65), false},
    };
    for (const auto& [name, elements, isSalvaged] : cases) {
        EXPECT_EQ(decodeAuditEntries(logWith(elements)).has_value(), isSalvaged) << name;
    }
}

TEST(DamagedAuditLog, AUselessFileIsLeftByALoadAndSetAsideByAnAppend) {
    const std::string good = Json(chainOf(2)).dump();
    const std::vector<std::pair<std::string, const char*>> cases{
        {"not JSON", "undecodable"},
        {good.substr(0, good.size() - 1), "undecodable"},
        {good + '\0' + good, "undecodable"},
        {Json(entryAt(1)).dump(), "undecodable"},
        {"[null]", "undecodable"},
        {"[{},1e999]", "undecodable"},
        {std::string(100'000, '['), "undecodable"},
        {logWith(nestedArrays(100'000)), "undecodable"},
        {good + std::string(CleanupAuditStore::maximumFileBytes + 1 - good.size(), ' '), "oversized"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(bytes.substr(0, 40));
        const Log log;
        log.write(bytes);
        const auto loaded = log.store.load();
        EXPECT_THAT(loaded.entries, IsEmpty());
        EXPECT_EQ(loaded.unusable, (CleanupAuditStore::Unusable{.reason = reason, .isKeptAside = false}));
        EXPECT_TRUE(log.bytes() == bytes);
        EXPECT_THAT(log.otherNames(), IsEmpty());

        EXPECT_FALSE(log.store.append(entryAt(9)).saveError);
        EXPECT_THAT(timesOf(log.entries()), ElementsAre(9));
        EXPECT_THAT(log.otherNames(), ElementsAre(isSetAsideAs(reason)));
        EXPECT_TRUE(log.otherContents() == std::vector{bytes});
    }
}

TEST(DamagedAuditLog, AnUnreadableFileIsSetAsideByAnAppend) {
    const Log log;
    log.store.save(chainOf(1));
    const UnprivilegedUser user(log.home);
    chmod(log.store.fileURL().path().c_str(), 0);
    EXPECT_EQ(log.store.load().unusable, CleanupAuditStore::Unusable{.reason = "unreadable"});
    EXPECT_THAT(timesOf(log.store.append(entryAt(9)).entries), ElementsAre(9));
    EXPECT_THAT(log.otherNames(), ElementsAre(isSetAsideAs("unreadable")));
}

TEST(DamagedAuditLog, WhateverDecodingDropsIsKeptBeforeARewrite) {
    Json farFuture = entryAt(2);
    farFuture["occurredAt"] = 1e300;
    const std::vector<std::pair<const char*, std::string>> cases{
        {"an element", logWith("42")},
        {"a null", logWith("null")},
        {"a date out of range", logWith(farFuture.dump())},
        {"a cleaned item", logEdited("userCaches\"", "unknown\"")},
        {"a link", logEdited("entryDigest", "entryDigesx")},
        {"a misspelt member", logEdited("destinationURL", "destinationURX")},
        {"a repeated member", logEdited("\"mode\"", R"("cleanedItems":[],"mode")")},
        {"a sixth reason", logEdited("Reasons\":[", R"(Reasons":["1","2","3","4","5","6")")},
        {"a deep item", logEdited("Items\":[", "Items\":[" + nestedArrays(100'000) + ',')},
    };
    for (const auto& [name, bytes] : cases) {
        for (const bool isAppend : {false, true}) {
            SCOPED_TRACE(std::string(name) + (isAppend ? ", append" : ", load"));
            const Log log;
            log.write(bytes);
            CleanupAuditStore::LoadResult loaded;
            if (!isAppend) {
                loaded = log.store.load();
                EXPECT_EQ(loaded.unusable, (CleanupAuditStore::Unusable{"undecodable", true}));
            }
            const Entries entries = isAppend ? log.store.append(entryAt(9)).entries : loaded.entries;
            EXPECT_EQ(entries.size(), isAppend ? 2U : 1U);
            EXPECT_EQ(log.entries(), entries);

            EXPECT_EQ(log.store.load().unusable, std::nullopt);
            EXPECT_THAT(log.otherNames(), ElementsAre(isSetAsideAs("undecodable")));
            EXPECT_TRUE(log.otherContents() == std::vector{bytes});
        }
    }
}

TEST(DamagedAuditLog, AnotherSpellingOfASoundLogIsNoDamage) {
    for (const std::string& bytes :
         {std::string(), std::string(" [ ]\n"), logEdited("\"moveToTrash\"", "null"),
          logEdited("file:///", R"(file:\/\/\/)"),
          logEdited("\"requiresManualReviewBySource\":false,", "")}) {
        const Log log;
        log.write(bytes);
        EXPECT_FALSE(log.store.append(entryAt(9)).saveError);
        EXPECT_THAT(log.otherNames(), IsEmpty()) << bytes;
    }
}

TEST(DamagedAuditLog, NothingIsWrittenWhenSettingAsideFails) {
    const TemporaryHome home;
    // Too long for the set-aside suffix.
    const std::string name(220, 'n');
    const std::string damaged = logWith("42");
    const CleanupAuditStore store(home.write(name, damaged));

    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(1));
    const auto result = store.append(entryAt(9));
    EXPECT_THAT(timesOf(result.entries), ElementsAre(9, 1));
    EXPECT_TRUE(result.saveError);
    EXPECT_EQ(home.read(name), damaged);
    EXPECT_THAT(home.names(""), ElementsAre(name));
}

TEST(DamagedAuditLog, RandomDamageIsEitherKeptAsideOrCarriedOver) {
    const std::string good = Json(chainOf(2)).dump();
    const std::string replacements("09x\"\\,:[]{}-e \0\xFF", 16);
    std::mt19937 random(1);
    const Log log;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        const std::size_t position = 1 + random() % (good.size() - 1);
        switch (round % 5) {
        case 0: bytes.resize(position); break;
        case 1: bytes.erase(position, 1 + random() % 40); break;
        default: bytes[position] = replacements[random() % replacements.size()];
        }
        SCOPED_TRACE(bytes);
        log.home.remove("data");
        log.write(bytes);

        log.store.loadEntries();
        const auto added = entryAt(-1e9);
        ASSERT_FALSE(log.store.append(added).saveError);
        if (!log.otherNames().empty()) {
            ASSERT_THAT(log.otherContents(), ElementsAre(bytes));
            continue;
        }
        // The damage left a sound log, so each of its values must still have a place.
        const Json before = Json::parse(bytes).flatten();
        const Json after = Json::parse(log.bytes()).flatten();
        for (const auto& value : before.items()) {
            ASSERT_TRUE(after.contains(value.key())) << value.key();
        }
    }
}

} // namespace
} // namespace korvane::testing::audit
