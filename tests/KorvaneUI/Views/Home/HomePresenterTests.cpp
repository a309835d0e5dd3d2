#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/Home/HomePresenter.h"

namespace korvane::testing {
namespace {

struct HomeTest : DashboardTest {
    HomePresenter& home(const MacDistributionRuntime& distribution = directBuild) {
        if (!page.dashboard())
            page.setDashboard(&presenter(distribution));
        return page;
    }
    QStringList tileValues() {
        QStringList values;
        for (const QVariant& tile : home().tiles())
            values.append(tile.toMap()["valueText"].toString());
        return values;
    }
    ~HomeTest() override { page.setDashboard(nullptr); }

    HomePresenter page;
};

CleanupAuditEntry cleanEntry(CleanupAuditSource source, std::optional<CleaningMode> mode, std::int64_t bytes,
                             double at) {
    return {.id = Uuid::random(),
            .occurredAt = Date::fromUnixSeconds(at),
            .source = source,
            .mode = mode,
            .succeededItemCount = 1,
            .affectedBytes = bytes};
}

TEST_F(HomeTest, SetUpLaterOnAFreshProfileShowsTheUnscannedHomeReadyToScan) {
    oldFiles({".cache/a"});
    auto& dashboard = presenter();
    dashboard.postponeOnboarding();
    EXPECT_EQ(dashboard.section(), "dashboard");
    EXPECT_EQ(dashboard.contentPage(), "home");
    EXPECT_FALSE(dashboard.showsAccessCard());
    EXPECT_FALSE(dashboard.showsScanButton());

    EXPECT_TRUE(home().canScanNow());
    EXPECT_EQ(home().headlineTitle(), "Storage has not been scanned yet.");
    EXPECT_EQ(home().headlineSubtitle(), "Run a scan to see what needs review.");
    EXPECT_EQ(home().statusLine(), "Awaiting scan");
    ASSERT_TRUE(
        eventually([&] { return home().statusPills()[0].toMap()["text"] == "Home folder readable"; }));
    EXPECT_EQ(home().statusPills()[0].toMap()["kind"], "safe");
    EXPECT_EQ(tileValues(), QStringList(6, "—"));
    EXPECT_EQ(home().tiles()[0].toMap()["accessibilityLabel"],
              "Caches Not scanned yet · App and browser caches");
    EXPECT_EQ(home().activityRows().size(), 0);
    EXPECT_EQ(home().safetyChecks().size(), 3);

    // "Scan now" scans on the home, which then tells what the scan found.
    home().scanNow();
    EXPECT_EQ(dashboard.contentPage(), "progress");
    EXPECT_FALSE(home().canScanNow());
    settle();
    EXPECT_EQ(dashboard.contentPage(), "home");
    EXPECT_EQ(home().headlineTitle(), "Storage looks stable.");
    EXPECT_EQ(home().headlineSubtitle(), "1 cleanup candidate found.");
    EXPECT_TRUE(home().statusLine().startsWith("Last scan ")) << home().statusLine().toStdString();
    EXPECT_EQ(tileValues()[0], copy.current().byteSizeText(model().list().categorySummaries().front().bytes));
    EXPECT_EQ(home().tiles()[0].toMap()["gradeText"],
              KorvaneCopy().confidenceLevelTitle(model().report().candidates.front().safety));
    EXPECT_EQ(tileValues()[1], "—") << "no insight scan ran";
}

TEST_F(HomeTest, AnotherBuildWithoutTheHomeFolderCannotScanFromTheHome) {
    onboarded();
    auto& page = home(storeBuild);
    EXPECT_FALSE(page.canScanNow());
    EXPECT_EQ(page.headlineTitle(), "Storage has not been checked yet.");
    EXPECT_EQ(page.statusPills()[0].toMap()["text"], "Home folder access needed");
    EXPECT_EQ(page.statusPills()[0].toMap()["kind"], "caution");
    EXPECT_EQ(page.scanModeOptions().size(), 2);
}

TEST_F(HomeTest, TheStorageCardSpeaksTheUsedFigureThatItShows) {
    onboarded();
    oldFiles({".cache/a", ".cache/b"});
    scan();
    auto& dashboard = presenter();
    ASSERT_TRUE(eventually([&] { return dashboard.diskSnapshot().totalBytes > 0; }));
    const DiskCapacitySnapshot& disk = dashboard.diskSnapshot();
    const KorvaneCopy english;
    EXPECT_EQ(home().usedText(), english.byteSizeText(disk.totalBytes - disk.freeBytes));
    EXPECT_TRUE(home().ribbonSummary().startsWith("Used " + home().usedText() + ", including reviewable "))
        << home().ribbonSummary().toStdString();
    QStringList kinds;
    for (const QVariant& item : home().legendItems())
        kinds.append(item.toMap()["kind"].toString());
    EXPECT_EQ(kinds, QStringList({"used", "reviewable", "free"})) << "nothing is purgeable here";
    // The ribbon is drawn from the figures that the card shows.
    EXPECT_EQ(home().capacityTotalBytes(), static_cast<double>(disk.totalBytes));
    EXPECT_EQ(home().capacityFreeBytes(), static_cast<double>(disk.freeBytes));
    EXPECT_EQ(home().capacityImmediatelyFreeBytes(), -1);
    EXPECT_GT(home().reviewableBytes(), 0);
    EXPECT_EQ(home().legendItems()[1].toMap()["value"],
              english.byteSizeText(static_cast<std::int64_t>(home().reviewableBytes())));
    EXPECT_TRUE(home().purgeableNote().isEmpty());

    // The evidence timeline reads the same live figures.
    const StorageTrendTimeline timeline = MacDashboardHomeMetrics::of(dashboard).storageTrendTimeline();
    ASSERT_GE(timeline.points.size(), 2U);
    EXPECT_EQ(timeline.points[0].secondaryBytes, disk.totalBytes - disk.freeBytes);
    EXPECT_TRUE(std::ranges::any_of(timeline.points, [](const auto& point) {
        return point.kind == StorageTrendTimeline::Point::Kind::cleanupScanEstimate && point.bytes > 0;
    }));
}

TEST(HomeStatusHeadline, EachStateHasItsSentenceInBothLanguages) {
    const auto texts = [](HomeStatusHeadlineState state, std::int64_t count, AppLanguage language) {
        return HomeStatusHeadline{state, count}.texts(language);
    };
    using enum HomeStatusHeadlineState;
    const std::pair<QString, QString> english = texts(reviewNeeded, 3, AppLanguage::english);
    EXPECT_EQ(english.second, "3 items need review");
    EXPECT_EQ(texts(candidatesFound, 1, AppLanguage::english).second, "1 cleanup candidate found.");
    EXPECT_EQ(texts(candidatesFound, 5, AppLanguage::english).second, "5 cleanup candidates found.");
    EXPECT_EQ(texts(candidatesFound, 5, AppLanguage::korean).second, "정리 후보 5개를 찾았습니다.");
    EXPECT_EQ(texts(reviewNeeded, 1, AppLanguage::korean).second, "검토할 항목이 1개 있습니다.");
    EXPECT_EQ(texts(stable, 0, AppLanguage::english).second, "Nothing needs review right now.");
    // The other languages translate the sentence with its number in it.
    EXPECT_EQ(texts(candidatesFound, 5, AppLanguage::german).second, "5 Bereinigungskandidaten gefunden.");
    EXPECT_EQ(texts(reviewNeeded, 12, AppLanguage::japanese).second, "確認が必要な項目が 12 件あります");
    EXPECT_EQ(texts(stable, 0, AppLanguage::french).first, "Le stockage semble stable.");

    // A report that completed over no root is no scan; a cancelled one neither.
    ScanReport report{.hasCompletedScan = true};
    EXPECT_EQ(HomeStatusHeadline::of(report, 0, true).state, notScanned);
    EXPECT_EQ(HomeStatusHeadline::of(report, 0, false).state, needsHomeAccess);
    report.scannedRoots = {FileURL("/home/u/.cache")};
    EXPECT_EQ(HomeStatusHeadline::of(report, 0, false).state, stable);
    report.candidates.push_back(CleanupCandidate{.id = "x"});
    EXPECT_EQ(HomeStatusHeadline::of(report, 0, false).state, candidatesFound);
    EXPECT_EQ(HomeStatusHeadline::of(report, 1, false).state, reviewNeeded);
}

TEST(MacDashboardHomeMetrics, RecordedTrashMovesAndDeletionsAddUpAsTheCardsSay) {
    using enum CleanupAuditSource;
    MacDashboardHomeMetrics metrics;
    EXPECT_EQ(metrics.recordedTrashMovedBytes(), 0);
    EXPECT_EQ(metrics.actuallyRecoveredBytes(), 0);

    // The newest of each source counts: 3 and 2 moved.
    metrics.cleanerAuditEntries = {cleanEntry(cleanupDashboard, CleaningMode::moveToTrash, 3000, 20),
                                   cleanEntry(cleanupDashboard, CleaningMode::moveToTrash, 9000, 10)};
    metrics.insightAuditEntries = {cleanEntry(macInsights, CleaningMode::moveToTrash, 2000, 30)};
    EXPECT_EQ(metrics.recordedTrashMovedBytes(), 5000);
    EXPECT_EQ(metrics.actuallyRecoveredBytes(), 0);

    // A mode that was not recorded counts in neither; a deletion only up to what was moved.
    metrics.insightAuditEntries = {cleanEntry(macInsights, std::nullopt, 2000, 30)};
    EXPECT_EQ(metrics.recordedTrashMovedBytes(), 3000);
    metrics.insightAuditEntries = {cleanEntry(macInsights, CleaningMode::deletePermanently, 4000, 30)};
    EXPECT_EQ(metrics.actuallyRecoveredBytes(), 3000);
    metrics.cleanerAuditEntries.clear();
    EXPECT_EQ(metrics.actuallyRecoveredBytes(), 0);
}

TEST(MacDashboardHomeMetrics,
     TheStorageTimelineTakesTheNewestCleanupOfEitherSourceAndWarnsBelowTwelvePercentFree) {
    using Kind = StorageTrendTimeline::Point::Kind;
    constexpr std::int64_t gigabyte = 1'000'000'000;
    MacDashboardHomeMetrics metrics{.diskSnapshot = DiskCapacitySnapshot::make(
                                        {.totalBytes = 100 * gigabyte, .freeBytes = 11 * gigabyte}),
                                    .now = Date::fromUnixSeconds(100)};
    // Both lists are the one log's, newest first; the newest ran while the clock stood behind.
    metrics.cleanerAuditEntries = {
        cleanEntry(CleanupAuditSource::macInsights, CleaningMode::moveToTrash, 2000, 10),
        cleanEntry(CleanupAuditSource::cleanupDashboard, CleaningMode::moveToTrash, 3000, 20),
        cleanEntry(CleanupAuditSource::macInsights, CleaningMode::moveToTrash, 9000, 30)};
    metrics.insightAuditEntries = metrics.cleanerAuditEntries;
    const auto kinds = [&] {
        std::vector<Kind> kinds;
        for (const auto& point : metrics.storageTrendTimeline().points)
            kinds.push_back(point.kind);
        return kinds;
    };
    // One recorded cleanup, the newest of both lists, and whether what it moved came back.
    EXPECT_THAT(kinds(), ElementsAre(Kind::currentStorage, Kind::lowDiskReminder, Kind::movedToTrashPending,
                                     Kind::recordedCleanupReappearance));
    const StorageTrendTimeline timeline = metrics.storageTrendTimeline();
    const auto& moved = timeline.points[2];
    EXPECT_EQ(moved.source, CleanupAuditSource::macInsights);
    EXPECT_EQ(moved.bytes, 2000);

    metrics.diskSnapshot.freeBytes = 13 * gigabyte;
    EXPECT_THAT(kinds(), ElementsAre(Kind::currentStorage, Kind::movedToTrashPending,
                                     Kind::recordedCleanupReappearance));
    metrics.diskSnapshot = DiskCapacitySnapshot::empty();
    metrics.cleanerAuditEntries.clear();
    metrics.insightAuditEntries.clear();
    EXPECT_THAT(metrics.storageTrendTimeline().points, IsEmpty());
}

TEST(MacDashboardHomeMetrics, TheReviewPillAndTheAccessTexts) {
    MacDashboardHomeMetrics metrics{.cadence = CleanupReviewCadence::weekly,
                                    .now = Date::fromUnixSeconds(1e9)};
    EXPECT_FALSE(metrics.nextReviewPillText()) << "never reviewed";
    metrics.lastReviewedAt = Date::fromUnixSeconds(0);
    EXPECT_FALSE(metrics.nextReviewPillText()) << "a stored zero is no review";
    metrics.lastReviewedAt = Date::fromUnixSeconds(1e9 - 30 * 86400);
    ASSERT_TRUE(metrics.nextReviewPillText()) << "also when the review is due";
    EXPECT_TRUE(metrics.nextReviewPillText()->startsWith("Next review "))
        << metrics.nextReviewPillText()->toStdString();

    // The direct build asks only whether the home can be listed, another only for the grant.
    metrics.accessPolicy = {.supportsDirectDistributionScans = true, .hasHomeAccessBookmark = true};
    EXPECT_FALSE(metrics.isHomeAccessConfirmed());
    EXPECT_EQ(MacDashboardHomeMetrics::accessScopeText(metrics.accessPolicy, AppLanguage::english),
              "User-approved folder bookmark");
    metrics.accessPolicy = {.hasHomeAccessBookmark = true};
    EXPECT_TRUE(metrics.isHomeAccessConfirmed());
    EXPECT_EQ(MacDashboardHomeMetrics::daysAgoText(0, AppLanguage::english), "0 days ago");
    EXPECT_EQ(MacDashboardHomeMetrics::daysAgoText(1, AppLanguage::english), "1 day ago");
    EXPECT_EQ(MacDashboardHomeMetrics::daysAgoText(1, AppLanguage::korean), "1일 전");
}

TEST(MacDashboardHomeMetrics, TilesCountAndGradeTheirOwnItems) {
    const auto candidate = [](const char* id, CleanupCategory category, CleanupSafety safety) {
        return CleanupCandidate{.id = id, .category = category, .sizeBytes = 10, .safety = safety};
    };
    MacDashboardHomeMetrics metrics;
    metrics.report = {.candidates = {candidate("a", CleanupCategory::userCaches, CleanupSafety::caution),
                                     candidate("b", CleanupCategory::userLogs, CleanupSafety::manualReview)},
                      .scannedRoots = {FileURL("/h/.cache")},
                      .hasCompletedScan = true};
    metrics.categorySummaries = {{CleanupCategory::userCaches, 10}, {CleanupCategory::userLogs, 10}};
    metrics.restoreCenterSnapshot.recentItems.resize(1);
    const auto readings = metrics.homeTileReadings();
    ASSERT_EQ(readings.size(), 6U);
    EXPECT_EQ(readings[0].grade, CleanupSafety::caution) << "logs feed no tile";
    EXPECT_EQ(readings[0].countText, "1 item");
    EXPECT_EQ(readings[4].countText, "0 items");
    EXPECT_FALSE(readings[4].grade);
    EXPECT_EQ(readings[5].countText, "0 items") << "recent items, none moved to the Trash";
    EXPECT_FALSE(readings[5].grade);
    EXPECT_EQ(readings[1].valueText, "—");
}

TEST(HomeActivity, TheSummaryNamesTheFirstItemAndCountsTheRest) {
    const FileURL home("/home/u");
    CleanupAuditEntry entry{.source = CleanupAuditSource::macInsights, .succeededItemCount = 4};
    EXPECT_EQ(homeActivitySummaryText(entry, AppLanguage::english, home), "Storage insights");
    entry.samplePaths = {"/home/u/Downloads/a.iso"};
    // The name keeps its own direction, and the sentence its order.
    EXPECT_EQ(homeActivitySummaryText(entry, AppLanguage::english, home),
              u"\u2068~/Downloads/a.iso\u2069 · 4 items"_qs);
    entry.cleanedItems.resize(1);
    entry.cleanedItems[0].candidate.displayName = "Caches";
    entry.succeededItemCount = 1;
    EXPECT_EQ(homeActivitySummaryText(entry, AppLanguage::korean, home), u"\u2068Caches\u2069"_qs);
    entry.cleanedItems[0].candidate.displayName = "גיבוי (ישן)\nשל התמונות";
    entry.succeededItemCount = 2;
    EXPECT_EQ(homeActivitySummaryText(entry, AppLanguage::english, home),
              u"\u2068גיבוי (ישן)\\nשל התמונות\u2069 · 2 items"_qs);
    // Read out, it is the name itself.
    EXPECT_EQ(homeActivitySummaryText(entry, AppLanguage::english, home, true),
              u"גיבוי (ישן)\nשל התמונות · 2 items"_qs);
}

} // namespace
} // namespace korvane::testing
