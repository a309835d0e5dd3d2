#include "Host/FileManager.h"
#include "KorvaneUI/State/Access/MacAccessPolicy.h"
#include "KorvaneUI/State/System/MacResourceReliefRuntime.h"
#include "Support/Privileges.h"
#include "Support/Qt/QtTesting.h"

#include <sys/stat.h>

namespace korvane::testing {
namespace {

namespace Probe = MacFullDiskAccessProbe;
using Status = MacFullDiskAccessStatus;
using Action = MacAccessPolicy::PrimaryAccessCTA;

constexpr auto english = AppLanguage::english;

TEST(MacDistributionRuntime, IsDirectOnlyOutsideASandboxAndOnTheDirectChannel) {
    EXPECT_TRUE(MacDistributionRuntime().isDirectDistribution());
    EXPECT_TRUE((MacDistributionRuntime{false, " DeveloperID\n"}.isDirectDistribution()));
    for (const MacDistributionRuntime& other :
         std::vector<MacDistributionRuntime>{{true, "developerid"},
                                             {std::nullopt, "developerid"},
                                             {false, "developer-id"},
                                             {false, "developerid beta"},
                                             {false, std::nullopt}}) {
        EXPECT_FALSE(other.isDirectDistribution()) << other.distributionChannel.value_or("no channel");
    }
}

TEST(MacDistributionRuntime, AllowsQuitRequestsOnlyWhereItKnowsOfNoSandbox) {
    const auto mayAsk = [](std::optional<bool> isAppSandboxed) {
        return MacResourceReliefRuntime::capability(isAppSandboxed).canRequestQuitOtherApplications;
    };
    EXPECT_TRUE(mayAsk(MacDistributionRuntime().isAppSandboxed));
    EXPECT_FALSE(mayAsk(true));
    EXPECT_FALSE(mayAsk(std::nullopt));
}

TEST(MacFullDiskAccessProbe, PassesWhileTheHomeCanBeListed) {
    const TemporaryHome home;
    const FileManager files(home.layout());
    const UnprivilegedUser user(home);
    EXPECT_EQ(Probe::currentStatus({}, files), Status::probePassed);
    EXPECT_EQ(Probe::currentStatus({.isAppSandboxed = true}, files), Status::unknown);

    ASSERT_EQ(chmod(home.url().path().c_str(), 0300), 0);
    EXPECT_EQ(Probe::currentStatus({}, files), Status::needsReview);
    ASSERT_EQ(chmod(home.url().path().c_str(), 0700), 0);

    EXPECT_EQ(Probe::currentStatus({}, FileManager(HomeLayout::forHome(home.url("gone")))), Status::unknown);
}

TEST(MacFullDiskAccessProbe, ReportsTheBestOfItsTargets) {
    const TemporaryHome home;
    const FileManager files(home.layout());
    const Probe::Target open{home.file("open"), Probe::TargetKind::file};
    const Probe::Target closed{home.file("closed"), Probe::TargetKind::file};
    const Probe::Target missing{home.url("missing"), Probe::TargetKind::file};
    const UnprivilegedUser user(home);
    ASSERT_EQ(chmod(closed.url.path().c_str(), 0), 0);

    EXPECT_EQ(Probe::status(std::vector{closed, open, missing}, files), Status::probePassed);
    EXPECT_EQ(Probe::status(std::vector{closed, missing}, files), Status::needsReview);
    EXPECT_EQ(Probe::status(std::vector{missing}, files), Status::unknown);
    EXPECT_EQ(Probe::status({}, files), Status::unknown);
}

TEST(MacAccessPolicy, LetsTheDirectBuildScanWhateverTheProbeSays) {
    MacAccessPolicy policy{.supportsDirectDistributionScans = true,
                           .fullDiskAccessStatus = Status::probePassed};
    const auto passed = policy;
    EXPECT_FALSE(passed.showsAccessButton());

    for (const Status status : {Status::unknown, Status::needsReview}) {
        policy.fullDiskAccessStatus = status;
        EXPECT_TRUE(policy.canStartScan());
        EXPECT_TRUE(policy.showsAccessButton());
        EXPECT_EQ(policy.primaryAccessCTA(), Action::openFullDiskAccessSettings);
        EXPECT_EQ(policy.scanGuidance(english), std::nullopt);
        EXPECT_NE(policy.panelTitle(english), passed.panelTitle(english));
        EXPECT_NE(policy.panelDetail(english), passed.panelDetail(english));
    }

    policy.isBusy = true;
    EXPECT_FALSE(policy.canStartScan());
    EXPECT_EQ(policy.toolbarScanButtonTitle(english), "Start New Scan");
    EXPECT_EQ(policy.onboardingScanButtonTitle(english), "Start Scan");
}

TEST(MacAccessPolicy, MakesAnyOtherBuildAskForTheHomeFolder) {
    MacAccessPolicy policy{.fullDiskAccessStatus = Status::probePassed};
    EXPECT_FALSE(policy.canStartScan());
    EXPECT_TRUE(policy.showsAccessButton());
    EXPECT_EQ(accessButtonTitle(policy.primaryAccessCTA(), english), "Grant Access");
    EXPECT_EQ(policy.toolbarScanButtonTitle(english), "Grant Access to Scan");
    EXPECT_EQ(policy.onboardingScanButtonTitle(english), "Grant Access and Start Scan");
    EXPECT_EQ(policy.scanGuidance(AppLanguage::korean), "홈 폴더 접근을 먼저 허용해야 스캔할 수 있습니다.");
    EXPECT_EQ(policy.panelTitle(english), "Home Folder Access");
    EXPECT_TRUE(policy.panelDetail(english).startsWith("Home folder access is not yet granted."));

    policy.hasHomeAccessBookmark = true;
    EXPECT_TRUE(policy.canStartScan());
    EXPECT_EQ(policy.primaryAccessCTA(), Action::changeHomeFolder);
    EXPECT_EQ(policy.toolbarScanButtonTitle(english), "Start New Scan");
    EXPECT_EQ(policy.scanGuidance(english), std::nullopt);
    EXPECT_EQ(policy.panelDetail(english), "");

    policy.isBusy = true;
    EXPECT_FALSE(policy.canStartScan());
    EXPECT_EQ(policy.toolbarScanButtonTitle(english), "Grant Access to Scan");
    EXPECT_EQ(policy.onboardingScanButtonTitle(english), "Start Scan");
    EXPECT_EQ(MacAccessPolicy{.isBusy = true}.scanGuidance(english), std::nullopt);
}

} // namespace
} // namespace korvane::testing
