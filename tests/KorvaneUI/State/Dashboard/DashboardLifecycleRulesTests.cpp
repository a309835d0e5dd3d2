#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "KorvaneUI/State/Dashboard/DashboardLifecycleRules.h"

namespace korvane::testing {
namespace {

namespace Rules = DashboardLifecycleRules;

const MacDistributionRuntime directBuild;
const MacDistributionRuntime storeBuild{.isAppSandboxed = true, .distributionChannel = "appstore"};

TEST(DashboardLifecycleRules, TheDirectBuildDefaultsToTheDirectModeOnce) {
    UserDefaults fresh;
    EXPECT_TRUE(Rules::applyDirectDistributionDefaultScanModeIfNeeded(fresh, directBuild));
    EXPECT_EQ(fresh.string(Rules::scanModeKey), "direct");
    EXPECT_EQ(fresh.string(Rules::didApplyDefaultScanModeKey), "true");
    // A mode chosen later survives every launch.
    fresh.set(Rules::scanModeKey, "standard");
    EXPECT_FALSE(Rules::applyDirectDistributionDefaultScanModeIfNeeded(fresh, directBuild));
    fresh.remove(Rules::scanModeKey);
    EXPECT_FALSE(Rules::applyDirectDistributionDefaultScanModeIfNeeded(fresh, directBuild));
    EXPECT_EQ(fresh.string(Rules::scanModeKey), std::nullopt);

    UserDefaults chosen;
    chosen.set(Rules::scanModeKey, "aggressive");
    EXPECT_FALSE(Rules::applyDirectDistributionDefaultScanModeIfNeeded(chosen, directBuild));
    EXPECT_EQ(chosen.string(Rules::didApplyDefaultScanModeKey), std::nullopt);

    UserDefaults sandboxed;
    EXPECT_FALSE(Rules::applyDirectDistributionDefaultScanModeIfNeeded(sandboxed, storeBuild));
    EXPECT_EQ(sandboxed.string(Rules::scanModeKey), std::nullopt);
}

TEST(DashboardLifecycleRules, TheDefaultThatCannotBeSavedIsNotMarkedDone) {
    TemporaryHome home;
    home.write("settings", "");
    // A file where the settings' folder should be: nothing can be written.
    UserDefaults defaults(home.url("settings/Korvane.conf"));
    EXPECT_THROW(Rules::applyDirectDistributionDefaultScanModeIfNeeded(defaults, directBuild), FileError);
    EXPECT_EQ(defaults.string(Rules::didApplyDefaultScanModeKey), std::nullopt);
}

struct AnnouncementTest : CleanerTest {
    std::optional<QString> announcement(Phase from, Phase to, AppLanguage language = AppLanguage::english) {
        return Rules::cleanerPhaseAnnouncement(from, to, model(), language);
    }
};

TEST_F(AnnouncementTest, OnlyAWholeSuccessIsSpoken) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    EXPECT_EQ(announcement(Phase::scanning, Phase::ready), "Scan complete");
    EXPECT_EQ(announcement(Phase::scanning, Phase::ready, AppLanguage::korean), "스캔 완료");
    EXPECT_EQ(announcement(Phase::idle, Phase::ready), std::nullopt);
    EXPECT_EQ(announcement(Phase::cleaning, Phase::finished), std::nullopt);

    home.write(".cache/b", "changed");
    cleanAll();
    ASSERT_EQ(model().lastCleanResult()->failedItems.size(), 1);
    EXPECT_EQ(announcement(Phase::cleaning, Phase::finished), std::nullopt);

    restoreAll();
    EXPECT_EQ(announcement(Phase::restoring, Phase::finished), "Restore complete");
    EXPECT_EQ(announcement(Phase::restoring, Phase::finished, AppLanguage::korean), "복원 완료");

    scan();
    cleanAll();
    EXPECT_EQ(announcement(Phase::cleaning, Phase::finished), "Moved to Trash");
    EXPECT_EQ(announcement(Phase::cleaning, Phase::finished, AppLanguage::korean), "휴지통으로 이동 완료");

    model().startScan();
    model().cancelScan();
    EXPECT_EQ(announcement(Phase::scanning, Phase::ready), std::nullopt);
}

} // namespace
} // namespace korvane::testing
