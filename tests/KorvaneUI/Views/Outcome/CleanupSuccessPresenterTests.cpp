#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

namespace korvane::testing {
namespace {

CleanedItem moved(std::string id, std::int64_t size) {
    CleanedItem item;
    item.candidate.id = std::move(id);
    item.candidate.sizeBytes = size;
    item.destinationURL = FileURL("/trash/" + item.candidate.id);
    return item;
}

TEST(CleanupSuccessSignature, NamesTheItemsInAnyOrderAndTheirSize) {
    const CleanedItem logs = moved("userLogs:/Users/a/Library/Logs/y", 24);
    const CleanedItem caches = moved("userCaches:/Users/a/Library/Caches/x", 1000);
    const std::string expected =
        "userCaches:/Users/a/Library/Caches/x|userLogs:/Users/a/Library/Logs/y#bytes:1024";
    EXPECT_EQ(cleanupSuccessSignature(CleanResult{.cleanedItems = {logs, caches}}), expected);
    EXPECT_EQ(cleanupSuccessSignature(CleanResult{.cleanedItems = {caches, logs}}), expected);

    CleanedItem unmoved = caches;
    unmoved.destinationURL.reset();
    const std::vector<CleanResult> unqualified{
        {.cleanedItems = {logs}, .wasCancelled = true},
        {.cleanedItems = {logs}, .failedItems = {{.candidate = caches.candidate, .reason = "Changed"}}},
        {.cleanedItems = {logs, unmoved}},
        {},
    };
    for (const CleanResult& result : unqualified) {
        EXPECT_EQ(cleanupSuccessSignature(result), std::nullopt);
    }
    EXPECT_EQ(cleanupSuccessSignature(std::nullopt), std::nullopt);
}

TEST(AbbreviatedPath, WritesTheHomeAsATilde) {
    const FileURL home("/home/ann");
    EXPECT_EQ(abbreviatedPath(FileURL("/home/ann/.cache/x"), home), "~/.cache/x");
    EXPECT_EQ(abbreviatedPath(home, home), "~");
    EXPECT_EQ(abbreviatedPath(FileURL("/home/anna/x"), home), "/home/anna/x");
}

struct CleanupSuccessTest : PageTest {
    CleanupSuccessPresenter& success() { return *pages().cleanupSuccess; }
    void onCleanupSection() {
        pages();
        dashboard->completeOnboarding();
        dashboard->select(MacDashboardSection::cleanup);
    }
};

TEST_F(CleanupSuccessTest, ShowsOnceForEachMoveToTheTrash) {
    oldFiles({".cache/a", ".cache/b"});
    onCleanupSection();
    scanAndCleanAll();
    ASSERT_TRUE(success().shown());
    EXPECT_EQ(success().movedSizeText(), KorvaneCopy().byteSizeText(16384));
    EXPECT_EQ(success().reclaimedSizeText(), KorvaneCopy().byteSizeText(0));
    EXPECT_THAT(success().message().toStdString(), ::testing::StartsWith("2 items ("));
    EXPECT_TRUE(success().canUndo());
    EXPECT_EQ(success().undoToolTip(), "Restores all 2 moved items.");
    EXPECT_FALSE(success().hasRestoreFailure());

    success().dismiss();
    EXPECT_FALSE(success().shown());

    // A new confirmed cleanup shows again, here with the same items put back and moved once more.
    success().undo();
    settle();
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    settle();
    EXPECT_TRUE(success().shown());
}

TEST_F(CleanupSuccessTest, ViewRestoreHistoryLeavesForTheHistoryAndDoesNotComeBack) {
    oldFiles({".cache/a"});
    onCleanupSection();
    scanAndCleanAll();
    ASSERT_TRUE(success().shown());

    success().viewRestoreHistory();
    EXPECT_EQ(dashboard->selectedSection(), MacDashboardSection::restoreHistory);
    EXPECT_EQ(dashboard->contentPage(), "restoreHistory");
    dashboard->select(MacDashboardSection::cleanup);
    EXPECT_FALSE(success().shown()) << "the same result is not shown again";
}

TEST_F(CleanupSuccessTest, UndoPutsEverythingBackAndTheViewGoes) {
    oldFiles({".cache/a", ".cache/b"});
    onCleanupSection();
    scanAndCleanAll();
    success().undo();
    EXPECT_EQ(model().phase(), Phase::restoring);
    EXPECT_FALSE(success().shown());
    settle();
    EXPECT_TRUE(home.exists(".cache/a"));
    EXPECT_TRUE(home.exists(".cache/b"));
    EXPECT_FALSE(success().shown());
    EXPECT_FALSE(success().hasRestoreFailure());
}

TEST_F(CleanupSuccessTest, AFailedUndoSaysWhatStayedInTheTrash) {
    oldFiles({".cache/a", ".cache/<b>x<img src=y>"});
    onCleanupSection();
    scanAndCleanAll();
    home.remove(".local/share/Trash/files/a");
    success().undo();
    settle();

    EXPECT_TRUE(home.exists(".cache/<b>x<img src=y>"));
    ASSERT_TRUE(success().shown()) << "the item that stayed behind is still to be seen";
    ASSERT_TRUE(success().hasRestoreFailure());
    EXPECT_EQ(success().restoreFailureMessage(), KorvaneCopy().restorePartialFailureMessage());
    EXPECT_EQ(success().restoreCountsText(), "1 restored, 1 failed");
    const auto& rows = success().restoreFailures()->rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, "a");
    EXPECT_EQ(rows[0].path, "~/.cache/a");
    EXPECT_FALSE(rows[0].reason.isEmpty());
    // Read out without the isolates that keep the drawn path in its own direction.
    EXPECT_THAT(rows[0].reason.toStdString(), ::testing::HasSubstr("\u2068"));
    EXPECT_EQ(rows[0].spokenReason, spokenText(rows[0].reason));
    EXPECT_EQ(success().problemText(), "");
}

TEST_F(CleanupSuccessTest, SaysWhatTheHistoryCouldNotHold) {
    oldFiles({".cache/a"});
    // The log's folder goes, with the run's journal, while the item moves.
    work.dependencies.cleanup = [this, live = work.dependencies.cleanup](auto&&... arguments) {
        auto result = live(arguments...);
        home.rename("audit", "audit-gone");
        home.write("audit", "");
        return result;
    };
    onCleanupSection();
    scanAndCleanAll();
    ASSERT_TRUE(success().shown());
    EXPECT_THAT(success().problemText().toStdString(),
                ::testing::HasSubstr("could not be saved to the cleanup history"));

    success().undo();
    settle();
    EXPECT_TRUE(home.exists(".local/share/Trash/files/a"));
    ASSERT_TRUE(success().shown()) << "Undo was pressed here";
    EXPECT_THAT(
        success().problemText().toStdString(),
        ::testing::HasSubstr("Nothing was restored, because the cleanup history could not be written"));
    EXPECT_TRUE(success().canUndo());
}

TEST_F(CleanupSuccessTest, OpenTrashSelectsTheFirstFiftyMovedItems) {
    std::vector<std::string> names;
    for (int index = 0; index < 60; ++index) {
        names.push_back(".cache/item" + std::to_string(index));
        home.file(names.back(), 4096);
    }
    home.makeOld();
    onCleanupSection();
    scanAndCleanAll();
    success().openTrash();
    ASSERT_EQ(revealed.size(), 1);
    ASSERT_EQ(revealed[0].size(), 50);
    std::vector<FileURL> expected;
    for (const CleanedItem& item : model().lastCleanResult()->cleanedItems) {
        if (expected.size() < 50) {
            expected.push_back(*item.destinationURL);
        }
    }
    EXPECT_EQ(revealed[0], expected);
    for (const FileURL& item : revealed[0]) {
        EXPECT_TRUE(item.isInside(home.url(".local/share/Trash/files")));
    }
}

} // namespace
} // namespace korvane::testing
