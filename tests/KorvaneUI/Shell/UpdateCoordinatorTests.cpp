#include "KorvaneUI/Shell/DeveloperIDUpdateCoordinator.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "KorvaneUI/State/Insights/InsightsFixture.h"

#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvane::testing {
namespace {

TEST(UpdateReadinessState, FlagsDecideAndPreparingFlushesOnce) {
    int flushes = 0;
    KorvaneUpdateReadinessState state([&] { ++flushes; });
    EXPECT_TRUE(state.isReadyForUpdateRelaunch());

    state.isScanActive = true;
    EXPECT_FALSE(state.prepareForUpdateRelaunchIfReady());
    EXPECT_TRUE(state.isScanActive);
    state.canCancelScan = true;
    EXPECT_TRUE(state.prepareForUpdateRelaunchIfReady());
    EXPECT_FALSE(state.isScanActive);
    EXPECT_EQ(flushes, 1);

    for (bool KorvaneUpdateReadinessState::*flag :
         {&KorvaneUpdateReadinessState::isCleanupActive, &KorvaneUpdateReadinessState::isRestoreActive,
          &KorvaneUpdateReadinessState::isAuditWriteActive}) {
        state.*flag = true;
        EXPECT_FALSE(state.prepareForUpdateRelaunchIfReady());
        state.*flag = false;
    }
    EXPECT_EQ(flushes, 1);
}

/// The cleaner and the insights on one home and one audit log, with the updater watching a fake executable.
struct UpdateCoordinatorTest : CleanerTest {
    UpdateCoordinatorTest() { std::ofstream(executable.path()) << "one"; }

    DeveloperIDUpdateCoordinator& coordinator() {
        if (!updates) {
            insights.emplace(home.url(), recorder, MacInsightsWork{},
                             SystemMetricHistoryPersistence{defaults});
            updates = std::make_shared<DeveloperIDUpdateCoordinator>(
                std::make_shared<DeveloperIDUpdateReadiness>(model(), *insights), executable, fileManager(),
                [this] { ++relaunches; });
            box.emplace(updates);
            updates->setBox(&*box);
        }
        return *updates;
    }

    std::shared_ptr<const FileManager> fileManager() {
        return std::make_shared<const FileManager>(home.layout());
    }

    FileURL executable = home.url("bin-korvane");
    std::optional<MacInsightsViewModel> insights;
    std::shared_ptr<DeveloperIDUpdateCoordinator> updates;
    std::optional<KorvaneUpdateActionBox> box;
    int relaunches = 0;
};

TEST_F(UpdateCoordinatorTest, AReplacedExecutableIsOfferedAndAnUnchangedOneIsCurrent) {
    coordinator().checkForUpdates();
    EXPECT_EQ(box->prompt(), "current");
    box->dismissPrompt();

    // As a package manager does it: a new file renamed over the old one.
    const FileURL fresh = home.url("bin-korvane.new");
    std::ofstream(fresh.path()) << "two";
    ASSERT_EQ(::rename(fresh.path().c_str(), executable.path().c_str()), 0);
    ASSERT_TRUE(eventually([&] { return box->prompt() == "relaunch"; }));
    box->relaunch();
    EXPECT_EQ(relaunches, 1);
}

TEST_F(UpdateCoordinatorTest, TheRelaunchWaitsForACleanupAndItsAuditEntry) {
    oldFiles({".cache/a"});
    scan();
    coordinator();
    // Holding the log's folder lock keeps the audit entry unwritten after the cleanup itself is done.
    const std::string folder = auditStore.fileURL().parent().path();
    std::filesystem::create_directories(folder);
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    ASSERT_TRUE(eventually([&] { return model().phase() == CleanerViewModel::Phase::finished; }));
    ASSERT_TRUE(model().audit().hasPendingWrites());

    box->showPrompt(QStringLiteral("relaunch"));
    box->relaunch();
    EXPECT_TRUE(box->isWaiting());
    EXPECT_TRUE(coordinator().isPostponed());
    QTest::qWait(600);
    EXPECT_EQ(relaunches, 0);

    ::flock(lock, LOCK_UN);
    ::close(lock);
    ASSERT_TRUE(eventually([&] { return relaunches == 1; }));
    EXPECT_FALSE(model().audit().hasPendingWrites());
    EXPECT_EQ(auditStore.loadEntries().size(), 1);
    EXPECT_FALSE(coordinator().isPostponed());
}

TEST_F(UpdateCoordinatorTest, ANewerPostponementReplacesTheOlderOne) {
    int first = 0, second = 0;
    struct Never final : KorvaneUpdateReadiness {
        bool ready = false;
        bool isReadyForUpdateRelaunch() const override { return ready; }
        void prepareForUpdateRelaunch() override {}
    };
    auto readiness = std::make_shared<Never>();
    DeveloperIDUpdateCoordinator updater(readiness, executable, fileManager(), [] {});
    EXPECT_TRUE(updater.shouldPostponeRelaunch([&] { ++first; }));
    EXPECT_TRUE(updater.shouldPostponeRelaunch([&] { ++second; }));
    readiness->ready = true;
    ASSERT_TRUE(eventually([&] { return second == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(updater.shouldPostponeRelaunch([&] { ++first; }));
    EXPECT_TRUE(updater.shouldRelaunchApplication());
}

} // namespace
} // namespace korvane::testing
