#include "KorvaneUI/State/Insights/StorageHeatmap.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

using Tier = HeatmapReclaimTier;

StorageMapItem item(std::string path, std::int64_t size, bool isTruncated = false) {
    return {
        .id = path, .url = FileURL(path), .displayName = path, .sizeBytes = size, .isTruncated = isTruncated};
}

CleanupCandidate candidate(std::string path, std::int64_t size) {
    return {.id = path, .url = FileURL(path), .sizeBytes = size};
}

std::vector<std::pair<std::string, UnitRect>> layout(const std::vector<StorageMapItem>& items) {
    std::vector<std::pair<std::string, UnitRect>> cells;
    for (const auto& cell : storageTreemapCells(items)) {
        cells.emplace_back(cell.item.id, cell.rect);
    }
    return cells;
}

TEST(StorageTreemap, CutsTheLargestFirstIntoBalancedHalves) {
    using Cells = std::vector<std::pair<std::string, UnitRect>>;
    constexpr double third = 1.0 / 3;
    EXPECT_EQ(layout({}), Cells{});
    EXPECT_EQ(layout({item("/a", 0), item("/b", -4)}), Cells{});
    EXPECT_EQ(layout({item("/a", 10)}), (Cells{{"/a", {0, 0, 1, 1}}}));
    EXPECT_EQ(layout({item("/a", 1), item("/b", 3)}),
              (Cells{{"/b", {0, 0, 0.75, 1}}, {"/a", {0.75, 0, 0.25, 1}}}));
    EXPECT_EQ(layout({item("/a", 2), item("/b", 1), item("/c", 1)}),
              (Cells{{"/a", {0, 0, 0.5, 1}}, {"/b", {0.5, 0, 0.5, 0.5}}, {"/c", {0.5, 0.5, 0.5, 0.5}}}));

    // Two cuts are equally even here: the earlier one wins.
    const auto cells = layout({item("/a", 1), item("/b", 2), item("/c", 1), item("/d", 2), item("/e", 0)});
    ASSERT_EQ(cells.size(), 4);
    const std::pair<std::string, UnitRect> expected[] = {
        {"/b", {0, 0, third, 1}},
        {"/d", {third, 0, 2 * third, 0.5}},
        {"/a", {third, 0.5, third, 0.5}},
        {"/c", {2 * third, 0.5, third, 0.5}},
    };
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const auto& [id, rect] = cells[index];
        const auto& [expectedID, expectedRect] = expected[index];
        EXPECT_EQ(id, expectedID);
        EXPECT_DOUBLE_EQ(rect.x, expectedRect.x) << id;
        EXPECT_DOUBLE_EQ(rect.y, expectedRect.y) << id;
        EXPECT_DOUBLE_EQ(rect.width, expectedRect.width) << id;
        EXPECT_DOUBLE_EQ(rect.height, expectedRect.height) << id;
    }

    const std::vector<StorageMapItem> items{item("/a", 2), item("/b", 2), item("/c", 1), item("/d", 1)};
    EXPECT_EQ(treemapSplitIndex(items), 1);
    EXPECT_EQ(treemapSplitIndex(std::span(items).first(1)), 1);
    EXPECT_EQ(storageMapTotalBytes(std::vector{item("/a", 5), item("/b", -3), item("/c", 2)}), 7);
    EXPECT_EQ(storageMapTotalBytes({}), 0);
}

TEST(StorageTreemap, CoversTheSquareWithManyTiles) {
    std::vector<StorageMapItem> items;
    for (int index = 0; index < 250; ++index) {
        items.push_back(item("/f" + std::to_string(index), 1 + (index * 7919) % 1000));
    }
    double area = 0;
    for (const auto& cell : storageTreemapCells(items)) {
        EXPECT_GT(cell.rect.width, 0);
        EXPECT_GE(cell.rect.x, 0);
        EXPECT_LE(cell.rect.x + cell.rect.width, 1 + 1e-12);
        EXPECT_LE(cell.rect.y + cell.rect.height, 1 + 1e-12);
        area += cell.rect.width * cell.rect.height;
    }
    EXPECT_NEAR(area, 1, 1e-9);
}

TEST(ReclaimEstimates, SumTheCandidatesAtOrBelowEachCoveredFolder) {
    const std::vector items{item("/home/u/Documents", 100), item("/home/u/.cache", 1000), item("/", 10'000),
                            item("/home/u/Music", 50)};
    const std::vector candidates{candidate("/home/u/.cache/a", 300), candidate("/home/u/.cache", 5),
                                 candidate("/home/u/.cache-old/b", 700),
                                 candidate("/home/u/Documents/x", 40)};
    const std::map<std::string, ScanCoverage> coverage{{"/home/u/Documents", ScanCoverage::partial},
                                                       {"/home/u/.cache", ScanCoverage::full},
                                                       {"/", ScanCoverage::full},
                                                       {"/home/u/Music", ScanCoverage::none}};
    const auto estimates = reclaimEstimates(
        items, candidates, [&](const StorageMapItem& mapped) { return coverage.at(mapped.id); });
    EXPECT_EQ(estimates, (ReclaimEstimates{{"/home/u/Documents", ReclaimEstimate{40, true}},
                                           {"/home/u/.cache", ReclaimEstimate{305, false}},
                                           {"/", ReclaimEstimate{1045, false}},
                                           {"/home/u/Music", std::nullopt}}));

    // The coverage by a scan's roots: a root inside a folder covers only part of it.
    const std::vector roots{FileURL("/home/u/.cache"), FileURL("/home/u/Documents/Projects")};
    const auto byRoots = reclaimEstimates(items, candidates, roots);
    EXPECT_EQ(byRoots.at("/home/u/Documents"), (ReclaimEstimate{40, true}));
    EXPECT_EQ(byRoots.at("/home/u/Music"), std::nullopt);
    EXPECT_EQ(byRoots.at("/home/u/.cache"), (ReclaimEstimate{305, false}));

    auto repeated = item("/home/u/.cache", 1);
    repeated.url = FileURL("/home/u/Music");
    EXPECT_EQ(reclaimEstimates(std::vector{items[1], repeated}, candidates, roots).at("/home/u/.cache"),
              std::nullopt);
}

TEST(ReclaimEstimates, GiveEachFolderATierByItsShare) {
    const ReclaimEstimates estimates{{"/a", ReclaimEstimate{30, true}},
                                     {"/b", ReclaimEstimate{29, false}},
                                     {"/c", ReclaimEstimate{5, false}},
                                     {"/d", ReclaimEstimate{0, false}},
                                     {"/e", std::nullopt}};
    const std::tuple<StorageMapItem, Tier> cases[] = {
        {item("/a", 100), Tier::largeOpportunity},   {item("/b", 100), Tier::partialOpportunity},
        {item("/c", 100), Tier::partialOpportunity}, {item("/d", 100), Tier::smallOpportunity},
        {item("/c", 101), Tier::smallOpportunity},   {item("/e", 100), Tier::notScanned},
        {item("/f", 100), Tier::notScanned},         {item("/a", 0), Tier::notScanned},
        {item("/a", 100, true), Tier::notScanned},
    };
    for (const auto& [mapped, tier] : cases) {
        EXPECT_EQ(heatmapReclaimTier(mapped, estimates), tier) << mapped.id << ' ' << mapped.sizeBytes;
    }
    EXPECT_EQ(heatmapReclaimTier(item("/a", 100), {}), Tier::notScanned);
}

} // namespace
} // namespace korvane::testing
