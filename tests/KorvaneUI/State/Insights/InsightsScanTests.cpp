#include "KorvaneUI/State/Insights/InsightsFixture.h"

namespace korvane::testing {

struct InsightsScanTest : InsightsTest {
    /// The scans wait at the gate, each with its own report.
    void holdScans() {
        work.insightScanProvider = [this](auto&&...) {
            const int scan = ++scans;
            if (scan == 1) {
                gate.pass();
            }
            return report({.heatmapItems = {StorageMapItem::make(
                               {.url = home.url("Documents"), .displayName = std::to_string(scan)})}});
        };
    }

    std::atomic<int> scans = 0;
};

TEST_F(InsightsScanTest, StartsIdleWithTheStoredHistory) {
    SystemMetricHistory stored = SystemMetricHistory::make({.cpuLoad = {0.5}, .lastUpdatedAt = Date::now()});
    SystemMetricHistoryStore(defaults).save(stored);
    EXPECT_EQ(model().phase(), InsightPhase::idle);
    EXPECT_FALSE(model().isBusy());
    EXPECT_FALSE(model().report().hasCompletedScan);
    EXPECT_EQ(model().systemMetricHistory().cpuLoad, stored.cpuLoad);
}

TEST_F(InsightsScanTest, ANewScanSupersedesARunningOne) {
    holdScans();
    model().startScan();
    ASSERT_TRUE(gate.awaitWorker());
    model().startScan();
    gate.open();
    settle();
    EXPECT_EQ(model().phase(), InsightPhase::ready);
    EXPECT_EQ(model().report().heatmapItems[0].displayName, "2");
}

TEST_F(InsightsScanTest, ACancelledScanLeavesTheFormerReport) {
    holdScans();
    model().startScan();
    ASSERT_TRUE(gate.awaitWorker());
    model().cancelScan();
    EXPECT_EQ(model().phase(), InsightPhase::idle);
    EXPECT_TRUE(model().lastScanWasCancelled());
    gate.open();
    settle();
    EXPECT_FALSE(model().report().hasCompletedScan);

    model().startScan();
    settle();
    EXPECT_FALSE(model().lastScanWasCancelled());
    QSignalSpy phases(&model(), &MacInsightsViewModel::phaseChanged);
    model().cancelScan();
    EXPECT_EQ(phases.count(), 0);
}

TEST_F(InsightsScanTest, ScansTheHomeOfTheGrantAndRemembersIt) {
    std::vector<FileURL> scanned;
    work.fileManagerForHome = [&](const FileURL& folder) {
        scanned.push_back(folder);
        return fileManager;
    };
    const ResolvedHomeAccessBookmark grant{.grantedURL = home.url(), .effectiveHomeDirectory = home.url()};
    model().startScan(grant);
    settle();
    EXPECT_EQ(model().activeHomeAccessBookmark(), grant);
    model().updateHomeAccess();
    EXPECT_EQ(model().activeHomeAccessBookmark(), std::nullopt);
    EXPECT_EQ(model().activeHomeDirectory(), home.url());
}

TEST_F(InsightsScanTest, RefreshesOneSnapshotAtATimeAndRecordsTheScans) {
    std::atomic<int> snapshots = 0;
    work.systemSnapshotProvider = [&] {
        gate.pass();
        return SystemResourceSnapshot{.capturedAt = Date(++snapshots), .thermalState = "Serious"};
    };
    model().refreshSystemSnapshot();
    ASSERT_TRUE(gate.awaitWorker());
    model().refreshSystemSnapshot();
    gate.open();
    ASSERT_TRUE(eventually([&] { return model().currentSystemSnapshot().thermalState == "Serious"; }));
    EXPECT_EQ(snapshots, 1);
    EXPECT_THAT(model().systemMetricHistory().thermalPressure, SizeIs(1));

    fakeReport = report({.systemSnapshot = model().currentSystemSnapshot()});
    scan();
    scan();
    // A scan's snapshot is always a sample, even when nothing changed.
    EXPECT_THAT(model().systemMetricHistory().thermalPressure, SizeIs(3));
}

} // namespace korvane::testing
