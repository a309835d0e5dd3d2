#include "CleanerCore/Cleanup/CleanupReappearanceObservation.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

using Observation = CleanupReappearanceObservation;
using enum Observation::Assessment;
using enum CleanupAuditSource;

constexpr Date cleanedAt{100};
constexpr Date scannedAt{200};

CleanupCandidate candidate(const char* path, std::int64_t size,
                           CleanupCategory category = CleanupCategory::userCaches) {
    auto made = CleanupCandidate::make({.url = FileURL(path), .category = category});
    made.sizeBytes = size;
    return made;
}

CleanupAuditEntry cleanup(std::int64_t firstSize = 60, std::int64_t secondSize = 40) {
    return {.occurredAt = cleanedAt,
            .succeededItemCount = 30,
            .affectedBytes = 9000,
            .samplePaths = {"/c/sampled"},
            .cleanedItems = {{candidate("/c/a", firstSize)}, {candidate("/c/b\xFF", secondSize)}}};
}

ScanReport scan(std::vector<CleanupCandidate> candidates, Date date = scannedAt) {
    return {.scannedAt = date, .candidates = std::move(candidates), .hasCompletedScan = true};
}

Observation observe(const std::vector<CleanupAuditEntry>& entries, const ScanReport& report) {
    return Observation::of(entries, report);
}

TEST(CleanupReappearance, ChoosesTheNewestCleanupThatFinishedAndDidSomething) {
    std::vector entries(3, cleanup());
    entries[0].operation = CleanupAuditOperation::restore;
    entries[1].wasCancelled = true;
    entries[2].succeededItemCount = 0;
    const auto none = observe(entries, scan({}));
    EXPECT_EQ(none, (Observation{.assessment = noRecentCleanup, .observedAt = scannedAt}));
    EXPECT_FALSE(none.isReportable());

    const auto add = [&](double time, std::uint8_t id, CleanupAuditSource source) {
        entries.push_back(
            {.id = {{id}}, .occurredAt = Date{time}, .source = source, .succeededItemCount = 1});
    };
    // Newest first, as the log lists them, whatever the clock said when each ran.
    add(10, 0x00, macInsights);
    add(50, 0xA0, cleanupDashboard);
    const auto chosen = observe(entries, scan({}));
    EXPECT_EQ(chosen, (Observation{noRecordedCleanedItems, macInsights, Date{10}, scannedAt}));
    EXPECT_TRUE(chosen.isReportable());
}

TEST(CleanupReappearance, WaitsForAScanThatCompletedAfterTheCleanup) {
    const std::vector found{candidate("/c/a", 60)};
    ScanReport interrupted = scan(found);
    interrupted.hasCompletedScan = false;
    for (const auto& report :
         {ScanReport::empty(scannedAt), interrupted, scan(found, cleanedAt), scan(found, cleanedAt - 1)}) {
        const auto observation = observe({cleanup()}, report);
        EXPECT_EQ(observation,
                  (Observation{awaitingFollowupScan, cleanupDashboard, cleanedAt, report.scannedAt, 100, 2}));
        EXPECT_FALSE(observation.isReportable());
    }
}

TEST(CleanupReappearance, MeasuresWhatCameBackAgainstWhatWasRecorded) {
    const struct {
        std::vector<CleanupCandidate> found;
        Observation::Assessment assessment;
        std::int64_t pathBytes, pathCount, categoryBytes, categoryCount;
    } cases[] = {
        {{}, noSamePathReappearance, 0, 0, 0, 0},
        {{candidate("/c/a", 0), candidate("/c/new", 7)}, noSamePathReappearance, 0, 1, 7, 2},
        {{candidate("/c/a", 90, CleanupCategory::userLogs)}, noSamePathReappearance, 0, 0, 0, 0},
        {{candidate("/c/a", 49), candidate("/c/b\xFE", 500)}, partialReappearance, 49, 1, 549, 2},
        {{candidate("/c/a", 30), candidate("/c/b\xFF", 20)}, substantialReappearance, 50, 2, 50, 2},
        {{candidate("/c/a", INT64_MAX), candidate("/c/b\xFF", 1)},
         substantialReappearance,
         INT64_MAX,
         2,
         INT64_MAX,
         2},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(observe({cleanup()}, scan(row.found)),
                  (Observation{row.assessment, cleanupDashboard, cleanedAt, scannedAt, 100, 2, row.pathBytes,
                               row.pathCount, row.categoryBytes, row.categoryCount}))
            << "case " << &row - cases;
    }
}

TEST(CleanupReappearance, KeepsTheFiguresOfAnEditedLogInRange) {
    const auto report = scan({candidate("/c/a", 60)});
    EXPECT_EQ(observe({cleanup(INT64_MIN, -1)}, report),
              (Observation{noRecordedCleanedItems, cleanupDashboard, cleanedAt, scannedAt, 0, 2}));
    EXPECT_EQ(observe({cleanup(INT64_MAX, 1)}, report),
              (Observation{partialReappearance, cleanupDashboard, cleanedAt, scannedAt, INT64_MAX, 2, 60, 1,
                           60, 1}));
}

TEST(CleanupReappearance, DeclinesToJudgeWhenALaterRestoreCannotBeRuledOut) {
    const struct {
        CleanupAuditSource source;
        std::vector<std::string> paths;
        bool isAmbiguous;
        Date time = cleanedAt + 1;
        std::int64_t restoredCount = 1;
        /// Listed before the cleanup, so it came after it, whatever its time.
        bool isLater = true;
    } cases[] = {
        {cleanupDashboard, {"/elsewhere"}, true},
        {cleanupDashboard, {"/c/a"}, true, cleanedAt - 86'400},
        {cleanupDashboard, {"/c/a"}, false, cleanedAt + 1, 1, false},
        {cleanupDashboard, {"/c/a"}, false, cleanedAt + 1, 0},
        {macInsights, {"/elsewhere", " "}, false},
        {macInsights, {"/c/a "}, false},
        {macInsights, {}, true},
        {macInsights, {"", " \n"}, true},
        {macInsights, {"/elsewhere", "/c/./x/../a"}, true},
        {macInsights, {"/c/sampled"}, true},
        {macInsights, {"/c/b\xFF"}, true},
        {macInsights, {"/c/b\xFE"}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const CleanupAuditEntry restore{.occurredAt = row.time,
                                        .operation = CleanupAuditOperation::restore,
                                        .source = row.source,
                                        .succeededItemCount = row.restoredCount,
                                        .samplePaths = row.paths};
        const auto entries = row.isLater ? std::vector{restore, cleanup()} : std::vector{cleanup(), restore};
        EXPECT_EQ(observe(entries, scan({candidate("/c/a", 60)})).assessment,
                  row.isAmbiguous ? ambiguousAfterRestore : substantialReappearance);
        EXPECT_EQ(observe(entries, scan({})).assessment, noSamePathReappearance);
    }
}

} // namespace
} // namespace korvane::testing
