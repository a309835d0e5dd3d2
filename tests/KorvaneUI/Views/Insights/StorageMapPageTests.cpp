#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Insights/StorageMapPagePresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

namespace korvane::testing {
namespace {

struct StorageMapPageTest : PageTest {
    StorageMapPagePresenter& page() {
        endFirstRun();
        presenter.setDashboard(&*dashboard);
        return presenter;
    }

    const StorageMapEntry& area(const char* name) {
        for (const StorageMapEntry& entry : presenter.heatmap()->rows()->entries())
            if (entry.item.displayName == name)
                return entry;
        throw std::runtime_error(std::string("no area ") + name);
    }

    StorageMapPagePresenter presenter;
};

TEST_F(StorageMapPageTest, FollowsTheInsightScanAndLaysTheCleanupScanOverIt) {
    home.file("Documents/report.pdf", 400'000);
    oldFiles({".cache/thumbnails/a.png"});
    StorageMapPagePresenter& map = page();
    EXPECT_FALSE(map.hasContent());
    EXPECT_TRUE(map.canScanAgain());

    // The map alone: nothing is scanned for cleanup yet.
    dashboard->select("heatmap");
    map.scanAgain();
    EXPECT_EQ(dashboard->contentPage(), "insightProgress");
    EXPECT_FALSE(map.canScanAgain());
    settle();
    EXPECT_EQ(dashboard->contentPage(), "heatmap");
    ASSERT_TRUE(map.hasContent());
    EXPECT_EQ(area("~/.cache").tier, HeatmapReclaimTier::notScanned);
    EXPECT_EQ(area("~/.cache").reclaimText, "");
    EXPECT_FALSE(map.heatmap()->hasCleanupScan());

    // The cleanup scan's candidates colour the area that holds them, and nothing else.
    dashboard->startCleanupScan();
    settle();
    EXPECT_TRUE(map.heatmap()->hasCleanupScan());
    EXPECT_NE(area("~/.cache").tier, HeatmapReclaimTier::notScanned);
    EXPECT_TRUE(area("~/.cache").reclaimText.startsWith("Recoverable"));
    EXPECT_EQ(area("~/Documents").tier, HeatmapReclaimTier::notScanned);

    // Selecting an area shows it in the file manager; it opens nothing.
    const auto& rows = map.heatmap()->rows()->entries();
    const auto documents =
        std::ranges::find(rows, std::string("~/Documents"),
                          [](const StorageMapEntry& entry) { return entry.item.displayName; });
    map.heatmap()->revealRow(static_cast<int>(documents - rows.begin()));
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed.front().front(), home.url("Documents"));
    EXPECT_THAT(openedFolders, IsEmpty());
}

TEST_F(StorageMapPageTest, AnEmptyMapShowsItsEmptyStateAndAnUngrantedHomeDisablesScanAgain) {
    becomeAnotherBuild();
    StorageMapPagePresenter& map = page();
    EXPECT_FALSE(map.hasContent());
    EXPECT_FALSE(map.canScanAgain());
    EXPECT_EQ(map.scanAgainHelp(), "Grant home folder access before starting a scan.");
    map.scanAgain();
    EXPECT_FALSE(insights().isBusy());
}

} // namespace
} // namespace korvane::testing
