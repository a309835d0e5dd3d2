#include "AuditFixtures.h"

#include <limits>

namespace korvane::testing::audit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CleanupAuditEntry, ACleanupCountsEverythingAndSamplesTheFirst) {
    CleanResult result{.wasCancelled = true};
    std::vector<CleanupCandidate> requested;
    for (int index = 0; index < 40; ++index) {
        const auto item = trashedItem(std::to_string(index), 10);
        requested.push_back(item.candidate);
        if (index < 25) {
            result.cleanedItems.push_back(item);
        } else if (index < 32) {
            result.failedItems.push_back({item.candidate, std::to_string(index)});
        }
    }
    const auto build = [&] {
        return CleanupAuditEntry::forClean(result, CleaningMode::deletePermanently, requested,
                                           CleanupAuditSource::macInsights, {5});
    };
    const auto entry = build();
    const CleanupAuditEntry expected{
        .id = entry.id,
        .occurredAt = {5},
        .source = CleanupAuditSource::macInsights,
        .mode = CleaningMode::deletePermanently,
        .requestedItemCount = 40,
        .requestedBytes = 400,
        .succeededItemCount = 25,
        .failedItemCount = 7,
        .affectedBytes = 250,
        .wasCancelled = true,
        .samplePaths = {"/home/u/.cache/0", "/home/u/.cache/1", "/home/u/.cache/2", "/home/u/.cache/3",
                        "/home/u/.cache/4"},
        .failureReasons = {"25", "26", "27", "28", "29"},
        .cleanedItems = {result.cleanedItems.begin(), result.cleanedItems.begin() + 20}};
    EXPECT_EQ(entry, expected);
    EXPECT_NE(build().id, entry.id);
}

TEST(CleanupAuditEntry, ARestoreNamesWhereItemsWentAndItsSumsSaturate) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const auto huge = trashedItem("huge", most - 1);
    const RestoreResult result{.restoredItems = {{huge, FileURL("/a")}, {huge, FileURL("/b")}},
                               .failedItems = {{huge, "Gone"}}};
    const auto entry =
        CleanupAuditEntry::forRestore(result, {huge, huge, huge}, CleanupAuditSource::cleanupDashboard, {5});
    const CleanupAuditEntry expected{.id = entry.id,
                                     .occurredAt = {5},
                                     .operation = CleanupAuditOperation::restore,
                                     .requestedItemCount = 3,
                                     .requestedBytes = most,
                                     .succeededItemCount = 2,
                                     .failedItemCount = 1,
                                     .affectedBytes = most,
                                     .samplePaths = {"/a", "/b"},
                                     .failureReasons = {"Gone"}};
    EXPECT_EQ(entry, expected);
}

TEST(CleanupAuditEntry, KeepsItsStoredJsonForm) {
    Json json = Json::parse(R"({
        "id": "AAAAAAAA-0000-4000-8000-000000000001", "occurredAt": 1.5, "operation": "restore",
        "source": "iOSSandbox", "requestedItemCount": 1, "requestedBytes": 9223372036854775807,
        "succeededItemCount": -3, "failedItemCount": 4, "affectedBytes": 5, "wasCancelled": true,
        "samplePaths": ["/a"], "failureReasons": ["b"], "cleanedItems": []})");
    auto entry = decode<CleanupAuditEntry>(json);
    EXPECT_EQ(Json(entry), json);

    entry.mode = CleaningMode::moveToTrash;
    entry.chainLink = {"own"};
    entry.samplePaths = {"/\xFF"};
    json.update({{"mode", "moveToTrash"}, {"chainLink", {{"entryDigest", "own"}}}});
    json["samplePaths"][0] = "/\\xFF";
    EXPECT_EQ(Json(entry), json);
}

TEST(CleanupAuditEntry, ForgivesOnlyItsItemsAndItsLink) {
    const auto entry = chainOf(1)[0];
    const auto readWith = [&](const char* key, const Json& value) {
        Json json = entry;
        json[key] = value;
        return decode<CleanupAuditEntry>(json);
    };
    const Json item = entry.cleanedItems[0];
    EXPECT_THAT(readWith("cleanedItems", "text").cleanedItems, IsEmpty());
    EXPECT_THAT(readWith("cleanedItems", Json::array({item, 1})).cleanedItems, IsEmpty());
    EXPECT_EQ(readWith("cleanedItems", Json(30, item)).cleanedItems.size(), 20U);
    EXPECT_FALSE(readWith("chainLink", {{"entryDigest", 1}}).chainLink);
    EXPECT_FALSE(readWith("mode", nullptr).mode);

    const std::vector<std::pair<const char*, Json>> faults{
        {"id", "1"},         {"occurredAt", 1e300},         {"source", "MacInsights"},
        {"mode", "shred"},   {"affectedBytes", 1ULL << 63}, {"failedItemCount", 1.5},
        {"wasCancelled", 1}, {"samplePaths", nullptr}};
    for (const auto& [key, value] : faults) {
        EXPECT_THROW(readWith(key, value), DecodingError) << key;
    }
}

TEST(CleanupAuditStorageForm, ReplacesExactlyTheReasonsThatNameAPath) {
    const auto stored = [](const char* reason) {
        return CleanupAuditEntry{.failureReasons = {reason}}.sanitizedForStorage().failureReasons.at(0);
    };
    for (const char* reason : {"/a", "Denied: /home/u", "x:/.a", "(/_", "x=/한", "“/1”", "x\u00A0/-",
                               "seeFILE://", "~/a", "in ~bob/", "'~b.c/d'", "a/b, then /c"}) {
        EXPECT_EQ(stored(reason), "<text:audit-failure-reason-1>") << reason;
    }
    for (const char* reason :
         {"", "/", "read/write", "a / b", "x)/a", "~", "~/", "~/ a", "~bob", "~bob x/", "a~/b", "file:"}) {
        EXPECT_EQ(stored(reason), reason);
    }
}

TEST(CleanupAuditStorageForm, KeepsOnlyWhatARestoreCanUseAndIsStable) {
    auto entry = entryAt(1);
    entry.samplePaths = {"/a"};
    entry.failureReasons = {"/a", "Plain \xFF", "/b", "/a"};
    entry.cleanedItems = {trashedItem("a", 1), {trashedItem("b", 2).candidate}, trashedItem("c", 3)};
    entry.chainLink = {"own"};

    auto expected = entry;
    expected.samplePaths = {};
    expected.failureReasons = {"<text:audit-failure-reason-1>", "Plain \\xFF",
                               "<text:audit-failure-reason-2>", "<text:audit-failure-reason-1>"};
    expected.cleanedItems = {trashedItem("a", 1), trashedItem("c", 3)};
    EXPECT_EQ(entry.sanitizedForStorage(), expected);
    EXPECT_EQ(expected.sanitizedForStorage(), expected);

    entry.mode = CleaningMode::deletePermanently;
    EXPECT_THAT(entry.storableCleanedItems(), IsEmpty());
    entry.mode.reset();
    EXPECT_THAT(entry.storableCleanedItems(), ElementsAre(trashedItem("a", 1), trashedItem("c", 3)));
    entry.operation = CleanupAuditOperation::restore;
    EXPECT_THAT(entry.storableCleanedItems(), IsEmpty());
}

} // namespace
} // namespace korvane::testing::audit
