#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

namespace korvane::testing {
namespace {

struct AccessTest : PageTest {
    AccessPresenter& access() { return *pages().access; }
    /// On the cleanup section, where the gate and the strip stand.
    void completeOnboarding() {
        endFirstRun();
        dashboard->select(MacDashboardSection::cleanup);
    }
    // Where the router puts the gate and the strip.
    bool gated() { return dashboard->contentPage() == "homeAccess"; }
    bool warnsOfSkips() {
        return dashboard->contentPage() == "cleanup" && dashboard->permissionSkippedCount() > 0 &&
               !dashboard->isBusy();
    }
};

TEST_F(AccessTest, TheDirectBuildOffersTheHomeFolderWhileItCannotBeListed) {
    completeOnboarding();
    // A readable home passes the probe: no card.
    EXPECT_TRUE(eventually(
        [&] { return dashboard->fullDiskAccessStatus() == MacFullDiskAccessStatus::probePassed; }));
    EXPECT_FALSE(dashboard->showsAccessCard());
    EXPECT_FALSE(access().hasCardButton());
    EXPECT_FALSE(gated());
    EXPECT_TRUE(access().canStartCleanupScan());

    EXPECT_EQ(access().cardSymbol(), "externaldrive.fill");
    EXPECT_EQ(access().cardTitle(), "Home folder access");
    EXPECT_EQ(access().cardButtonTitle(), "Open Home Folder");
    EXPECT_THAT(access().cardBody().toStdString(), ::testing::Not(::testing::HasSubstr("sudo")));

    dashboard->openFullDiskAccessSettings();
    EXPECT_THAT(openedFolders, ElementsAre(home.url()));
}

TEST_F(AccessTest, AnotherBuildGatesTheScanUntilTheHomeFolderIsGranted) {
    becomeAnotherBuild();
    oldFiles({".cache/a"});
    pages();
    EXPECT_FALSE(dashboard->showsAccessCard()) << "not before the first run ends";
    completeOnboarding();
    EXPECT_TRUE(dashboard->showsAccessCard());
    EXPECT_TRUE(gated());
    EXPECT_FALSE(access().canStartCleanupScan());
    EXPECT_EQ(access().cardSymbol(), "lock.fill");
    EXPECT_EQ(access().cardTitle(), "Home Folder Access");
    EXPECT_EQ(access().cardButtonTitle(), "Grant Access");

    // Cancelled: nothing changes.
    access().performPrimaryAccessAction();
    EXPECT_EQ(pickerStarts.size(), 1);
    EXPECT_TRUE(dashboard->showsAccessCard());

    // Refused: the store's reason shows on the card, and no scan starts.
    pickedFolder = home.folder("Documents");
    access().performPrimaryAccessAction();
    EXPECT_FALSE(access().cardError().isEmpty());
    EXPECT_EQ(scansStarted, 0);

    pickedFolder = home.url();
    access().performPrimaryAccessAction();
    EXPECT_TRUE(access().cardError().isEmpty());
    EXPECT_FALSE(dashboard->showsAccessCard());
    EXPECT_EQ(scansStarted, 1);
    EXPECT_FALSE(gated());
}

TEST_F(AccessTest, TheStripCountsOnlyAccessSkipsAndScansAgain) {
    oldFiles({".cache/a"});
    work.dependencies.scan = [live = work.dependencies.scan](auto locations, auto& progress, auto& stop) {
        ScanReport report = live(locations, progress, stop);
        report.skippedItems.push_back(
            {FileURL("/x/one"), "Could not enumerate folder: Permission denied: /x/one"});
        report.skippedItems.push_back({FileURL("/x/two"), "Recently modified"});
        report.skippedItems.push_back({FileURL("/x/three"), "Operation not permitted: /x/three"});
        return report;
    };
    completeOnboarding();
    dashboard->startCleanupScan();
    settle();
    EXPECT_EQ(dashboard->permissionSkippedCount(), 2);
    EXPECT_TRUE(warnsOfSkips());
    EXPECT_EQ(
        access().skipNotice(),
        "Skipped 2 items because of access permissions. The list below covers only what could be read.");

    access().scanAgain();
    EXPECT_EQ(scansStarted, 2);
    EXPECT_FALSE(warnsOfSkips()) << "while it scans";
    settle();
}

TEST_F(AccessTest, ScanAgainWaitsForAccessInAnotherBuild) {
    becomeAnotherBuild();
    completeOnboarding();
    access().scanAgain();
    EXPECT_EQ(scansStarted, 0);
}

} // namespace
} // namespace korvane::testing
