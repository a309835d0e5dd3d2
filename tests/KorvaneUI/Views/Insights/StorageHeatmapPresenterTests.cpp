#include "KorvaneUI/Views/Insights/CapacityRibbonPainter.h"
#include "KorvaneUI/Views/Insights/StorageHeatmapPresenter.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

using Kind = StorageCapacityRibbonSegment::Kind;
using Segments = std::vector<StorageCapacityRibbonSegment>;

Segments ribbon(std::int64_t total, std::int64_t free, std::optional<std::int64_t> immediatelyFree,
                std::int64_t reviewable) {
    return StorageCapacityRibbon::make({total, free, immediatelyFree}, reviewable).segments;
}

TEST(StorageCapacityRibbon, SplitsTheCapacityIntoItsParts) {
    EXPECT_EQ(ribbon(0, 0, std::nullopt, 5), Segments{});
    EXPECT_EQ(ribbon(100, 30, std::nullopt, 50),
              (Segments{{Kind::used, 20, 0.2}, {Kind::reviewable, 50, 0.5}, {Kind::free, 30, 0.3}}));
    EXPECT_EQ(ribbon(100, 30, 10, 0), (Segments{{Kind::used, 70, 0.7},
                                                {Kind::reviewable, 0, 0},
                                                {Kind::purgeable, 20, 0.2},
                                                {Kind::free, 10, 0.1}}));
    EXPECT_EQ(ribbon(100, 30, std::nullopt, 500).at(0).bytes, 0);
    EXPECT_EQ(ribbon(100, 30, std::nullopt, -5).at(1).bytes, 0);
    EXPECT_EQ(ribbon(100, 30, 40, 0).at(2).bytes, 0);
    EXPECT_EQ(ribbon(100, 150, std::nullopt, 40),
              (Segments{{Kind::used, 0, 0}, {Kind::reviewable, 0, 0}, {Kind::free, 100, 1}}));
}

TEST(StorageCapacityRibbon, HatchesFromBeyondTheLeftEdge) {
    const auto lines = hatchLines({4, 10}, 5);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QLineF(-10, 10, 0, 0));
    EXPECT_EQ(lines[2], QLineF(0, 10, 10, 0));
    EXPECT_TRUE(hatchLines({0, 10}, 5).empty());
    EXPECT_TRUE(hatchLines({10, 10}, 0).empty());
}

StorageMapItem folder(const char* name, std::int64_t size, bool isTruncated = false) {
    return StorageMapItem::make({.url = FileURL(std::string("/home/u/") + name),
                                 .displayName = name,
                                 .sizeBytes = size,
                                 .itemCount = 3,
                                 .isTruncated = isTruncated});
}

TEST(StorageHeatmapPresenter, WordsEachFolderForItsRowAndItsTile) {
    MacStorageInsightReport insights{
        .heatmapItems = {folder("Documents", 800), folder(".cache", 400, true), folder("Music", 10)}};
    const ScanReport cleanup{.candidates = {{.id = "a", .url = FileURL("/home/u/.cache/a"), .sizeBytes = 300},
                                            {.id = "b",
                                             .url = FileURL("/home/u/Documents/x"),
                                             .sizeBytes = 100,
                                             .safety = CleanupSafety::manualReview}},
                             .scannedRoots = {FileURL("/home/u/.cache"), FileURL("/home/u/Documents/x")},
                             .hasCompletedScan = true};
    std::vector<FileURL> revealed;
    StorageHeatmapPresenter heatmap([&revealed](const FileURL& url) { revealed.push_back(url); });
    heatmap.update(insights, cleanup, AppLanguage::english);

    const auto& rows = heatmap.rows()->entries();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].badgeText, QStringLiteral("Some recovery possible · Recoverable ≥100\u00A0bytes"));
    EXPECT_EQ(rows[0].barFactor, 1);
    // Cut short: the amount is shown, the tier is not known.
    EXPECT_EQ(rows[1].countLine, "3 items scanned · partial");
    EXPECT_EQ(rows[1].badgeText, "Recoverable 300\u00A0bytes");
    EXPECT_EQ(rows[1].accessibilityDetail,
              "400\u00A0bytes, 3 items scanned, Recoverable 300\u00A0bytes, partial");
    EXPECT_EQ(rows[2].badgeText, "Unknown");
    EXPECT_EQ(rows[2].barFactor, 0.03);
    EXPECT_EQ(heatmap.cells()->entries().at(1).item.displayName, ".cache");

    heatmap.revealRow(2);
    heatmap.revealCell(0);
    heatmap.revealRow(7);
    EXPECT_EQ(revealed, (std::vector{FileURL("/home/u/Music"), FileURL("/home/u/Documents")}));

    const QVariantList tiles = heatmap.overlayTiles();
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_EQ(tiles[0].toMap().value("value").toString(), "1.18\u00A0KB");
    EXPECT_EQ(tiles[2].toMap().value("value").toString(), "300\u00A0bytes");
    EXPECT_EQ(tiles[3].toMap().value("detail").toString(), "1 item");

    heatmap.update(insights, ScanReport{}, AppLanguage::korean);
    EXPECT_FALSE(heatmap.hasCleanupScan());
    EXPECT_EQ(heatmap.overlayTiles()[1].toMap().value("value").toString(), QStringLiteral("—"));
    EXPECT_EQ(heatmap.overlayTiles()[1].toMap().value("detail").toString(), QStringLiteral("정리 스캔 전"));
    EXPECT_EQ(heatmap.rows()->entries().at(0).countLine, QStringLiteral("3개 항목 스캔"));
    EXPECT_EQ(heatmap.legendItems().at(3).toMap().value("range").toString(),
              QStringLiteral("회수 가능 비율 모름"));
}

TEST(StorageHeatmapPresenter, GivesEveryBarASliver) {
    const std::tuple<std::int64_t, std::int64_t, double> cases[] = {
        {400, 800, 0.5}, {10, 800, 0.03}, {900, 800, 1}, {1, 800, 0.03}, {500, 0, 0.03}, {-5, 800, 0.03},
    };
    for (const auto& [size, maxBytes, factor] : cases) {
        EXPECT_EQ(StorageHeatmapPresenter::barFactor(size, maxBytes), factor) << size << '/' << maxBytes;
    }
    using Tier = HeatmapReclaimTier;
    EXPECT_EQ(StorageHeatmapPresenter::badgeText(Tier::notScanned, "Unknown", ""), "Unknown");
    EXPECT_EQ(StorageHeatmapPresenter::badgeText(Tier::notScanned, "Unknown", "R 1"), "R 1");
    EXPECT_EQ(StorageHeatmapPresenter::badgeText(Tier::largeOpportunity, "High", "R 1"),
              QStringLiteral("High · R 1"));
}

} // namespace
} // namespace korvane::testing
