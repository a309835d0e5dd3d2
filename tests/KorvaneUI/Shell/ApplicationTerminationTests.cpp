#include "KorvaneUI/Shell/ApplicationTermination.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "KorvaneUI/State/Insights/InsightsFixture.h"

namespace korvane::testing {
namespace {

struct ApplicationTerminationTest : CleanerTest {
    ApplicationTermination& termination() {
        if (!quitter)
            quitter.emplace(model(), [this] { ++exits; });
        return *quitter;
    }

    int exits = 0;
    std::optional<ApplicationTermination> quitter;
};

TEST_F(ApplicationTerminationTest, QuitsAtOnceWhenNothingRuns) {
    termination().requestQuit();
    termination().requestQuit();
    ASSERT_TRUE(eventually([this] { return exits > 0; }));
    QTest::qWait(50);
    EXPECT_EQ(exits, 1);
}

TEST_F(ApplicationTerminationTest, ARunningCleanupEndsAndIsRecordedBeforeTheExit) {
    oldFiles({".cache/a", ".cache/b"});
    // The first item moves, then the worker waits until it is let go.
    work.dependencies.cleanup = [this, live = work.dependencies.cleanup](auto items, auto&&... rest) {
        auto result = live(items.first(1), rest...);
        gate.pass();
        result.wasCancelled = live(items.subspan(1), rest...).wasCancelled;
        return result;
    };
    scan();
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    ASSERT_TRUE(gate.awaitWorker());

    termination().requestQuit();
    QTest::qWait(100);
    EXPECT_EQ(exits, 0);
    gate.open();
    ASSERT_TRUE(eventually([this] { return exits > 0; }));
    EXPECT_TRUE(model().isSettled());
    const auto entries = auditStore.loadEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].wasCancelled);
    EXPECT_EQ(entries[0].succeededItemCount, 1);
    EXPECT_THAT(trashed(), ElementsAre("a"));
    EXPECT_TRUE(home.exists(".cache/b"));
}

TEST_F(ApplicationTerminationTest, TheLastWaitHoldsAnExitThatCameAnotherWay) {
    oldFiles({".cache/a", ".cache/b"});
    work.dependencies.cleanup = [this, live = work.dependencies.cleanup](auto items, auto&&... rest) {
        gate.pass();
        return live(items, rest...);
    };
    scan();
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    ASSERT_TRUE(gate.awaitWorker());
    QTimer::singleShot(100, [this] { gate.open(); });
    ApplicationTermination::waitUntilSettled(model());
    EXPECT_TRUE(model().isSettled());
    EXPECT_EQ(auditStore.loadEntries().size(), 1);
}

// An insight cleanup that quitting cancels still moves what it moved on the record before the exit.
TEST(InsightCleanupTermination, WaitsForTheInsightCleanupAndItsAuditEntry) {
    struct Cleaner : CleanerTest {
        void TestBody() override {}
    } cleaner;
    struct Insights : InsightsTest {
        void TestBody() override {}
    } insights;
    insights.home.file("Documents/a");
    insights.home.file("Documents/b");
    insights.home.makeOld();
    insights.fakeReport = InsightsTest::report(
        {.largeFiles = {insights.insight("Documents/a"), insights.insight("Documents/b")}});
    insights.work.cleanupProvider = [&, live = insights.work.cleanupProvider](auto candidates,
                                                                              auto&&... rest) {
        auto result = live(candidates.first(1), rest...);
        insights.gate.pass();
        result.wasCancelled = live(candidates.subspan(1), rest...).wasCancelled;
        return result;
    };
    insights.scan();
    insights.model().selectAll(MacInsightFileSection::largeFiles);
    insights.model().cleanSelected(MacInsightFileSection::largeFiles);
    ASSERT_TRUE(insights.gate.awaitWorker());

    int exits = 0;
    ApplicationTermination termination(cleaner.model(), &insights.model(), [&] { ++exits; });
    termination.requestQuit();
    QTest::qWait(100);
    EXPECT_EQ(exits, 0);
    insights.gate.open();
    ASSERT_TRUE(eventually([&] { return exits > 0; }));
    const auto entries = insights.auditStore.loadEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].wasCancelled);
    EXPECT_EQ(entries[0].succeededItemCount, 1);
    EXPECT_THAT(insights.trashed(), ElementsAre("a"));
}

} // namespace
} // namespace korvane::testing
