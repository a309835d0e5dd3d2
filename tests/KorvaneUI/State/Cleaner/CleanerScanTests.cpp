#include "KorvaneUI/State/Cleaner/CleanerFixture.h"

namespace korvane::testing {

struct CleanerScanTest : CleanerTest {
    /// The first scan does its work, waits at the gate, and then claims to be complete.
    void holdFirstScan() {
        work.dependencies.scan = [this, live = work.dependencies.scan](auto locations, const auto& progress,
                                                                       auto) {
            ScanReport report = live(locations, {}, {});
            gate.pass();
            progress({.foundCandidates = std::ssize(report.candidates), .fractionCompleted = 1});
            return report;
        };
    }
};

TEST_F(CleanerScanTest, AppliesOnlyTheSecondOfTwoScansEvenWhenTheFirstEndsLast) {
    oldFiles({".cache/a"});
    holdFirstScan();
    std::vector<std::int64_t> progress;
    QObject::connect(&model(), &CleanerViewModel::scanProgressChanged,
                     [&] { progress.push_back(model().scanProgress().foundCandidates); });
    model().startScan();
    ASSERT_TRUE(gate.awaitWorker());

    oldFiles({".cache/a", ".cache/b"});
    model().startScan();
    ASSERT_TRUE(eventually([&] { return model().phase() == Phase::ready; }));
    EXPECT_FALSE(model().isSettled());
    gate.open();
    settle();
    EXPECT_EQ(model().report().candidates.size(), 2);
    EXPECT_THAT(progress, ElementsAre(2, 0));
}

TEST_F(CleanerScanTest, ACancelledScanEndsAtOnceAndIsNeverApplied) {
    oldFiles({".cache/a"});
    holdFirstScan();
    model().startScan();
    ASSERT_TRUE(gate.awaitWorker());
    model().cancelScan();
    EXPECT_EQ(model().phase(), Phase::idle);
    gate.open();
    settle();
    EXPECT_FALSE(model().report().hasCompletedScan);
    EXPECT_TRUE(model().lastScanWasCancelled());

    scan();
    EXPECT_FALSE(model().lastScanWasCancelled());
    model().selection().selectAllCandidates();
    oldFiles({".cache/b"});
    model().startScan();
    model().cancelScan();
    settle();
    EXPECT_EQ(model().phase(), Phase::ready);
    EXPECT_THAT(listed(), ElementsAre("a*"));
}

TEST_F(CleanerScanTest, AScanReplacesTheSelectionAndOnlyTheFirstClearsTheSearch) {
    oldFiles({"chosen/a", "other/b"});
    const std::vector<ScanLocation> locations{{.rootURL = home.url("chosen"), .isSelectedByDefault = true},
                                              {.rootURL = home.url("other")}};
    for (const QString kept : {"", "a"}) {
        model().list().setCandidateSearchText("a");
        model().startScanOfLocations(locations);
        settle();
        EXPECT_THAT(listed(), ElementsAre("a*", "b"));
        EXPECT_EQ(model().list().candidateSearchText(), kept);
        model().selection().selectAllCandidates();
    }
}

TEST_F(CleanerScanTest, AsksForTheRunningApplicationsOnlyWhenAContainerHasACache) {
    std::atomic<int> questions = 0;
    work.dependencies.runningApplications = [&] {
        ++questions;
        return std::vector<AppCacheRunningApplicationIdentity>{{.bundleIdentifier = "org.example.App"}};
    };
    oldFiles({".cache/a", ".var/app/org.example.App/cache/b"});
    scan();
    EXPECT_EQ(questions, 0);
    scan({.scanMode = CleanupScanMode::aggressive});
    EXPECT_EQ(questions, 1);
    ASSERT_EQ(model().report().candidates.size(), 2);
    EXPECT_EQ(model().report().candidates.back().appCacheContext->runningState,
              AppCacheRunningState::running);
}

TEST_F(CleanerScanTest, ScansAnotherHomeAndCustomFoldersAndReportsOneThatIsGone) {
    oldFiles({".cache/own", "../probe/.cache/a", "project/b", "gone/c"});
    home.makeOld("../probe");
    const FileManager files(home.layout());
    const std::vector folders{CustomScanFolder::of(home.url("gone"), files, clock()),
                              CustomScanFolder::of(home.url("project"), files, clock())};
    home.remove("gone");
    scan({.homeDirectory = home.url("../probe"), .customFolders = folders});
    EXPECT_THAT(listed(), ElementsAre("a*", "b"));
    EXPECT_EQ(model().report().skippedItems.back().url, home.url("gone"));
}

TEST_F(CleanerScanTest, ASnoozedItemStaysAwayUntilItsTimeIsUpOrItIsShownAgain) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    scan();
    model().selection().selectAllCandidates();
    const std::string second = model().report().candidates[1].id;
    model().ignoreCandidates(model().report().candidates[0], CleanupIgnoreDuration::oneDay);
    model().ignoreCandidates(model().report().candidates[0]);
    EXPECT_THAT(listed(), ElementsAre("c*"));
    EXPECT_EQ(model().selection().selectedCount(), 1);

    viewModel.reset();
    scan();
    EXPECT_EQ(listed().size(), 1);
    EXPECT_EQ(model().ignoredCandidateCount(), 2);
    EXPECT_TRUE(model().showIgnoredItemAgain(second));
    EXPECT_EQ(model().ignoredCandidateCount(), 1);
    EXPECT_EQ(listed().size(), 1);

    timeShift = day;
    scan();
    EXPECT_EQ(listed().size(), 3);
    EXPECT_THAT(model().ignoredItems(), IsEmpty());
}

TEST_F(CleanerScanTest, ShowsTheIgnoreListsErrorsUntilItWorksAgain) {
    oldFiles({".cache/a", ".cache/b"});
    defaults.set("korvane.cleanupIgnoreItems.v1", "{");
    const auto error = [&] { return model().errorMessage().value_or("").toStdString(); };
    EXPECT_THAT(error(), HasSubstr("backed up and reset"));
    scan();
    model().ignoreCandidates(model().report().candidates[0]);
    EXPECT_EQ(error(), "");

    home.remove("settings");
    home.file("settings");
    model().ignoreCandidates(model().report().candidates[0]);
    model().showAllIgnoredItemsAgain();
    EXPECT_THAT(error(), HasSubstr("Could not save ignored cleanup items: "));
    EXPECT_EQ(listed().size(), 1);
    EXPECT_EQ(model().ignoredCandidateCount(), 1);

    home.remove("settings");
    model().showAllIgnoredItemsAgain();
    EXPECT_EQ(error(), "");
    EXPECT_EQ(model().ignoredCandidateCount(), 0);
}

} // namespace korvane::testing
