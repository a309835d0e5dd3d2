#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

Uuid idOf(std::uint8_t byte) {
    Uuid id;
    id.bytes.fill(byte);
    return id;
}

CleanedItem trashed(const std::string& name) {
    CleanedItem item;
    item.candidate.id = "userCaches:/home/u/.cache/" + name;
    item.candidate.displayName = name;
    item.destinationURL = FileURL("/home/u/.local/share/Trash/files/" + name);
    return item;
}

CleanupAuditEntry entry(std::uint8_t id, double at, CleanupAuditOperation operation,
                        CleanupAuditSource source, std::vector<CleanedItem> items = {}) {
    CleanupAuditEntry value;
    value.id = idOf(id);
    value.occurredAt = Date{at};
    value.operation = operation;
    value.source = source;
    value.cleanedItems = std::move(items);
    return value;
}

std::vector<std::uint8_t> ids(const std::vector<CleanupAuditEntry>& entries) {
    std::vector<std::uint8_t> bytes;
    for (const auto& value : entries)
        bytes.push_back(value.id.bytes[0]);
    return bytes;
}

constexpr auto clean = CleanupAuditOperation::clean;
constexpr auto restore = CleanupAuditOperation::restore;
constexpr auto dashboard = CleanupAuditSource::cleanupDashboard;
constexpr auto insights = CleanupAuditSource::macInsights;

} // namespace

TEST(CleanupReviewFacts, CombinesHistoriesOncePerIDNewestFirst) {
    auto mine = entry(1, 100, clean, dashboard);
    auto theirs = entry(1, 300, clean, insights);
    const auto combined =
        combinedAuditEntries(std::vector{mine, entry(2, 200, restore, dashboard)}, std::vector{theirs});
    EXPECT_THAT(ids(combined), ElementsAre(1, 2));
    EXPECT_EQ(combined[0].source, insights);
}

// Both lists are the one log's, whose order says which run came last, whatever their times say.
TEST(CleanupReviewFacts, TheCombinedListKeepsTheLogsOrderSoTheChainStillVerifies) {
    const auto log =
        CleanupAuditEntry::rechained({entry(9, 400, restore, dashboard), entry(7, 500, clean, dashboard),
                                      entry(4, 500, clean, insights), entry(1, 900, clean, dashboard)});
    const auto combined = combinedAuditEntries(log, log);
    EXPECT_THAT(ids(combined), ElementsAre(9, 7, 4, 1));
    EXPECT_EQ(CleanupAuditChainReport::verify(combined).status, CleanupAuditChainStatus::intact);
}

TEST(CleanupReviewFacts, RestoreCenterTakesTheNewestMoveNoRestoreFollowed) {
    // The dashboard's 10:00 clean was undone at 10:05, so the insights' 09:00 clean is what remains.
    const std::vector history{entry(3, 1005, restore, dashboard),
                              entry(2, 1000, clean, dashboard, {trashed("a")}),
                              entry(1, 900, clean, insights, {trashed("b")})};
    EXPECT_EQ(restoreCenterSnapshot(std::nullopt, history).trashMovedItems.at(0).candidate.displayName, "b");

    // A last result that moved nothing gives way to the history; one that moved something wins.
    CleanResult failedOnly;
    failedOnly.failedItems.push_back({.candidate = trashed("c").candidate, .reason = "changed: /x"});
    EXPECT_EQ(restoreCenterSnapshot(failedOnly, history).trashMovedItems.at(0).candidate.displayName, "b");
    CleanResult moved{.cleanedItems = {trashed("d")}};
    EXPECT_EQ(restoreCenterSnapshot(moved, history).trashMovedItems.at(0).candidate.displayName, "d");

    // The log's order says which run came last, whatever the times say.
    EXPECT_EQ(
        restoreCenterSnapshot(std::nullopt, std::vector{entry(5, 1000, clean, dashboard, {trashed("f")}),
                                                        entry(3, 1005, restore, dashboard)})
            .trashMovedItems.at(0)
            .candidate.displayName,
        "f");

    CleanedItem notMoved = trashed("e");
    notMoved.destinationURL.reset();
    EXPECT_EQ(restoreCenterSnapshot(std::nullopt, std::vector{entry(4, 1, clean, dashboard, {notMoved})})
                  .trashMovedItemCount(),
              0);
}

TEST(CleanupReviewFacts, CountsWhatIsLeftForReviewAndWhetherAccessNeedsGuidance) {
    ScanReport report;
    report.candidates.resize(3);
    report.candidates[1].isSelectedByDefault = true;
    EXPECT_EQ(homeReviewCandidateCount(report), 2);
    EXPECT_EQ(homeReviewCandidateCount(ScanReport()), 0);

    const std::vector<SkippedItem> skipped{{.url = FileURL("/a"), .reason = "Operation Not Permitted: /a"},
                                           {.url = FileURL("/b"), .reason = "Recently modified"}};
    const auto related = permissionRelatedSkippedItems(skipped, skipped);
    EXPECT_EQ(related.size(), 2);
    EXPECT_TRUE(showsAccessGuidance(related, false));
    EXPECT_FALSE(showsAccessGuidance({}, false));
    EXPECT_TRUE(showsAccessGuidance({}, true));
}

} // namespace korvane::testing
