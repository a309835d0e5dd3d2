#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/MacCleanerDashboardDependencies.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

namespace korvane::testing {
namespace {

struct DashboardDependenciesTest : ::testing::Test {
    MacCleanerDashboardDependencies make(std::shared_ptr<UserDefaults> settings) {
        return MacCleanerDashboardDependencies::live(
            std::move(settings), [this] { return std::make_shared<const FileManager>(home.layout()); },
            [] { return std::vector<AppCacheRunningApplicationIdentity>(); },
            CleanupAuditStore(home.url("audit/log.json")));
    }

    TemporaryHome home;
    std::shared_ptr<UserDefaults> defaults =
        std::make_shared<UserDefaults>(home.url("settings/Korvane.conf"));
};

TEST_F(DashboardDependenciesTest, AFreshProfileGivesEmptyStoresOnTheDashboard) {
    const auto record = make(defaults);
    EXPECT_TRUE(record.ignoreStore->items().empty());
    EXPECT_TRUE(record.customFolderStore->folders().empty());
    EXPECT_EQ(record.homeAccessBookmarkStore->bookmark(), std::nullopt);
    EXPECT_EQ(record.coordinator->selectedSection(), MacDashboardSection::dashboard);
    EXPECT_FALSE(record.coordinator->applyPendingLaunchDestination());
    EXPECT_EQ(record.cleanerViewModel->phase(), CleanerViewModel::Phase::idle);
}

TEST_F(DashboardDependenciesTest, EachRecordHasItsOwnObjectsOnTheGivenSettings) {
    const auto first = make(defaults);
    const auto second = make(defaults);
    EXPECT_NE(first.cleanerViewModel, second.cleanerViewModel);
    EXPECT_NE(first.coordinator, second.coordinator);
    EXPECT_NE(first.customFolderStore, second.customFolderStore);

    const auto elsewhere = make(std::make_shared<UserDefaults>());
    KorvaneDashboardLaunchRequestStore::write(KorvaneDashboardLaunchDestination::systemReview, *defaults);
    EXPECT_FALSE(elsewhere.coordinator->applyPendingLaunchDestination());
    EXPECT_TRUE(first.coordinator->applyPendingLaunchDestination());
    EXPECT_EQ(first.coordinator->selectedSection(), MacDashboardSection::system);
    // Taken once, for every record on these settings.
    EXPECT_FALSE(second.coordinator->applyPendingLaunchDestination());
}

} // namespace
} // namespace korvane::testing
