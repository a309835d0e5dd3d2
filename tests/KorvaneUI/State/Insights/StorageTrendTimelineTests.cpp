#include "KorvaneUI/State/Insights/StorageTrendTimeline.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

using Timeline = StorageTrendTimeline;
using Kind = Timeline::Point::Kind;
using Section = MacDashboardSection;
using Operation = CleanupAuditOperation;
using Source = CleanupAuditSource;

constexpr std::int64_t gigabyte = 1'000'000'000;
const Date now{900'000'000};

FileInsight file(std::string path, std::int64_t size, FileInsightKind kind = FileInsightKind::largeFile) {
    return {.id = path, .url = FileURL(path), .sizeBytes = size, .kind = kind};
}

ScanReport cleanupReport(std::int64_t bytes) {
    ScanReport report = ScanReport::empty(now - 60);
    if (bytes > 0) {
        report.candidates.push_back({.id = "c", .url = FileURL("/home/u/.cache/c"), .sizeBytes = bytes});
    }
    return report;
}

MacStorageInsightReport insights(std::int64_t large, std::int64_t downloads, std::int64_t duplicate = 0) {
    MacStorageInsightReport report{.scannedAt = now - 30};
    if (large > 0) {
        report.largeFiles = {file("/home/u/big", large)};
    }
    if (downloads > 0) {
        report.downloadFiles = {file("/home/u/Downloads/d", downloads, FileInsightKind::download)};
    }
    if (duplicate > 0) {
        const auto copy = [duplicate](std::string path) {
            return file(std::move(path), duplicate, FileInsightKind::duplicate);
        };
        report.duplicateGroups = {
            {"sha", duplicate, {copy("/home/u/Documents/k"), copy("/home/u/Desktop/e")}}};
    }
    return report;
}

CleanupAuditEntry entry(Operation operation, Source source, Date at, std::int64_t affected,
                        std::vector<std::string> samplePaths = {"/home/u/.cache/a"},
                        std::optional<CleaningMode> mode = CleaningMode::moveToTrash) {
    return {.id = Uuid::random(),
            .occurredAt = at,
            .operation = operation,
            .source = source,
            .mode = operation == Operation::clean ? mode : std::nullopt,
            .requestedItemCount = 2,
            .requestedBytes = affected + 10,
            .succeededItemCount = 1,
            .affectedBytes = affected,
            .samplePaths = std::move(samplePaths)};
}

std::vector<std::string> ids(const Timeline& timeline) {
    std::vector<std::string> ids;
    for (const auto& point : timeline.points) {
        ids.push_back(point.id);
    }
    return ids;
}

TEST(StorageTrendTimeline, ListsThePointsInTheirFixedOrder) {
    const auto clean = entry(Operation::clean, Source::cleanupDashboard, now - 10, 500);
    const auto timeline = Timeline::build(100 * gigabyte, 12 * gigabyte, cleanupReport(4 * gigabyte),
                                          insights(gigabyte, 0), std::vector{clean}, now);
    EXPECT_EQ(ids(timeline),
              (std::vector<std::string>{"current-storage", "low-disk-reminder", "cleanup-scan-estimate",
                                        "insight-review-largeFiles", "audit-trash-" + clean.id.uuidString(),
                                        "recorded-cleanup-reappearance"}));
    const auto& points = timeline.points;
    EXPECT_EQ(points[0], (Timeline::Point{.id = "current-storage",
                                          .kind = Kind::currentStorage,
                                          .bytes = 12 * gigabyte,
                                          .secondaryBytes = 88 * gigabyte,
                                          .occurredAt = now}));
    EXPECT_EQ(points[1].secondaryBytes, 4 * gigabyte);
    EXPECT_EQ(points[1].action, Timeline::Action{Section::cleanup});
    EXPECT_EQ(points[2], (Timeline::Point{.id = "cleanup-scan-estimate",
                                          .kind = Kind::cleanupScanEstimate,
                                          .bytes = 4 * gigabyte,
                                          .occurredAt = now - 60,
                                          .source = Source::cleanupDashboard,
                                          .itemCount = 1,
                                          .action = Timeline::Action{Section::cleanup}}));
    EXPECT_EQ(points[3].source, Source::macInsights);
    EXPECT_EQ(points[3].action, Timeline::Action{Section::largeFiles});
    EXPECT_EQ(points[4].kind, Kind::movedToTrashPending);
    EXPECT_EQ(points[4].action, Timeline::Action{Section::cleanup});
    EXPECT_EQ(points[5].reappearanceAssessment,
              CleanupReappearanceObservation::Assessment::noRecordedCleanedItems);

    EXPECT_EQ(
        ids(Timeline::build(100 * gigabyte, 12.1 * gigabyte, cleanupReport(0), insights(0, 0), {}, now)),
        std::vector<std::string>{"current-storage"});
    EXPECT_EQ(ids(Timeline::build(0, 0, cleanupReport(0), insights(0, 0), {}, now)),
              std::vector<std::string>{});
    EXPECT_EQ(Timeline::build(100, 100, cleanupReport(0), insights(0, 0), {}, now, 2).points.size(), 2);
    EXPECT_EQ(Timeline::build(100, 0, cleanupReport(0), insights(0, 0), {}, now, -1).points.size(), 2);
    EXPECT_EQ(Timeline::build(100, 1, cleanupReport(0), insights(0, 0), {}, now, -1).points.size(), 1);
}

TEST(StorageTrendTimeline, SendsTheReminderToTheLargestReviewableList) {
    const std::tuple<std::int64_t, std::int64_t, std::int64_t, std::optional<Section>> cases[] = {
        {5, 4, 4, Section::cleanup},    {5, 5, 4, Section::largeFiles}, {5, 4, 5, Section::downloads},
        {0, 3, 3, Section::largeFiles}, {0, 0, 0, std::nullopt},
    };
    for (const auto& [cleanup, large, downloads, section] : cases) {
        const auto reminder =
            Timeline::build(100, 1, cleanupReport(cleanup), insights(large, downloads), {}, now).points.at(1);
        EXPECT_EQ(reminder.action ? std::optional(reminder.action->destination) : std::nullopt, section)
            << cleanup << ' ' << large << ' ' << downloads;
        EXPECT_EQ(reminder.secondaryBytes, std::max({cleanup, large, downloads}));
    }
}

TEST(StorageTrendTimeline, PicksTheInsightListThatFreesTheMost) {
    const auto section = [](const MacStorageInsightReport& report) {
        const auto opportunity = Timeline::insightReviewOpportunity(report);
        return opportunity ? std::optional(opportunity->section) : std::nullopt;
    };
    EXPECT_EQ(section(insights(5, 0, 5)), Section::duplicates);
    EXPECT_EQ(section(insights(0, 5, 5)), Section::downloads);
    EXPECT_EQ(section(insights(6, 0, 5)), Section::largeFiles);
    EXPECT_EQ(section(insights(0, 0, 0)), std::nullopt);

    auto twice = insights(0, 0);
    twice.largeFiles = {file("/home/u/a", 7), file("/home/u/a/", 7), file("/home/u/b", 1)};
    const auto opportunity = Timeline::insightReviewOpportunity(twice).value();
    EXPECT_EQ(opportunity.bytes, 8);
    EXPECT_EQ(opportunity.itemCount, 3);
}

TEST(StorageTrendTimeline, LeavesOutTrashMovesThatALaterRestoreUndid) {
    const auto moved =
        entry(Operation::clean, Source::cleanupDashboard, now - 100, 500, {"/home/u/.cache/a"});
    const auto points = [&moved](std::vector<CleanupAuditEntry> later) {
        later.push_back(moved);
        return Timeline::auditPoints(later, 1).size();
    };
    EXPECT_EQ(points({}), 1);
    EXPECT_EQ(points({entry(Operation::restore, Source::cleanupDashboard, now, 0, {"/home/u/.cache/a/"})}),
              0);
    EXPECT_EQ(points({entry(Operation::restore, Source::cleanupDashboard, now, 0, {})}), 0);
    EXPECT_EQ(points({entry(Operation::restore, Source::cleanupDashboard, now, 0, {"/home/u/.cache/b"})}), 1);
    // The log's order says which came later, whatever the clock said.
    EXPECT_EQ(
        points({entry(Operation::restore, Source::cleanupDashboard, now - 900, 0, {"/home/u/.cache/a"})}), 0);
    const auto earlier = entry(Operation::restore, Source::cleanupDashboard, now, 0, {"/home/u/.cache/a"});
    EXPECT_EQ(Timeline::auditPoints(std::vector{moved, earlier}, 1).size(), 1);
    EXPECT_EQ(points({entry(Operation::restore, Source::macInsights, now, 0, {"/home/u/.cache/a"})}), 1);

    auto failedRestore = entry(Operation::restore, Source::cleanupDashboard, now, 0, {"/home/u/.cache/a"});
    failedRestore.succeededItemCount = 0;
    EXPECT_EQ(points({failedRestore}), 1);
}

TEST(StorageTrendTimeline, ShowsTheNewestCleanupThatFreedSomething) {
    const auto older =
        entry(Operation::clean, Source::macInsights, now - 200, 300, {}, CleaningMode::deletePermanently);
    const auto empty = entry(Operation::clean, Source::cleanupDashboard, now - 100, 0);
    const auto noMode = entry(Operation::clean, Source::cleanupDashboard, now - 50, 900, {}, std::nullopt);
    const auto points = Timeline::auditPoints(std::vector{noMode, empty, older}, 1);
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0], (Timeline::Point{.id = "audit-recovered-" + older.id.uuidString(),
                                          .kind = Kind::recoveredSpace,
                                          .bytes = 300,
                                          .secondaryBytes = 10,
                                          .occurredAt = now - 200,
                                          .source = Source::macInsights,
                                          .itemCount = 1}));
    EXPECT_EQ(Timeline::auditPoints(std::vector{older}, 0).size(), 0);

    // An insight move has no link: its files are not on the cleanup page.
    const auto insightMove = entry(Operation::clean, Source::macInsights, now, 10);
    EXPECT_EQ(Timeline::auditPoints(std::vector{insightMove}, 1).at(0).action, std::nullopt);

    // The log's order says which is newest, also where the clock stood behind or far ahead.
    const auto first = entry(Operation::clean, Source::cleanupDashboard, now + 1e8, 10);
    const auto second = entry(Operation::clean, Source::macInsights, now - 100, 20);
    const auto newest = Timeline::auditPoints(std::vector{second, first}, 2);
    ASSERT_EQ(newest.size(), 2);
    EXPECT_EQ(newest[0].bytes, 20);
}

} // namespace
} // namespace korvane::testing
