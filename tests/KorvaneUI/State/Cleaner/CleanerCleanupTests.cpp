#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "Support/FileSizeLimit.h"

#include <filesystem>

namespace korvane::testing {
namespace {

using ::testing::Each;
using ::testing::Field;
using ::testing::SizeIs;
using ::testing::StartsWith;

/// The operation does its first item, waits at the gate, and goes on unless it was stopped meanwhile.
template <class Operation>
void holdAfterFirstItem(Operation& operation, Gate& gate) {
    operation = [&gate, live = operation](auto items, auto&&... rest) {
        auto result = live(items.first(1), rest...);
        gate.pass();
        result.wasCancelled = live(items.subspan(1), rest...).wasCancelled;
        return result;
    };
}

auto counts(const CleanupAuditEntry& entry) {
    return std::array{entry.requestedItemCount, entry.succeededItemCount, entry.failedItemCount};
}

} // namespace

struct CleanerCleanupTest : CleanerTest {
    /// Leaves a cleanup of two files waiting, with "a" moved.
    void beginHeldCleanup() {
        oldFiles({".cache/a", ".cache/b"});
        holdAfterFirstItem(work.dependencies.cleanup, gate);
        scan();
        model().selection().selectAllCandidates();
        model().cleanSelectedCandidates(CleaningMode::moveToTrash, nullptr, {.cancellation = "stopped"});
        ASSERT_TRUE(gate.awaitWorker());
    }

    /// Cleans two files and leaves their restore waiting, with "a" back in its place.
    void beginHeldRestore() {
        oldFiles({".cache/a", ".cache/b"});
        holdAfterFirstItem(work.dependencies.restore, gate);
        scan();
        cleanAll();
        model().restoreCleanedItems(cleanedIDs());
        ASSERT_TRUE(gate.awaitWorker());
    }

    void expectHalfACleanupOnRecord() {
        const auto entries = auditStore.loadEntries();
        ASSERT_EQ(entries.size(), 1);
        EXPECT_THAT(counts(entries[0]), ElementsAre(2, 1, 0));
        EXPECT_TRUE(entries[0].wasCancelled);
        EXPECT_THAT(trashed(), ElementsAre("a"));
    }
};

TEST_F(CleanerCleanupTest, CleansWhatIsUnchangedAndRestoresIt) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    home.write(".cache/b", "changed");
    cleanAll();
    EXPECT_THAT(trashed(), ElementsAre("a"));
    EXPECT_THAT(listed(), ElementsAre("b*"));
    EXPECT_EQ(model().phase(), Phase::finished);
    EXPECT_EQ(model().errorMessage(), "Some items could not be cleaned. Review the result details.");
    ASSERT_EQ(auditStore.loadEntries().size(), 1);
    EXPECT_THAT(counts(auditStore.loadEntries()[0]), ElementsAre(2, 1, 1));
    EXPECT_TRUE(model().canRestoreLastClean());

    restoreAll();
    EXPECT_TRUE(home.exists(".cache/a"));
    EXPECT_THAT(listed(), ElementsAre("a", "b*"));
    EXPECT_EQ(model().errorMessage(), std::nullopt);
    EXPECT_EQ(model().lastCleanResult(), std::nullopt);
    EXPECT_EQ(auditStore.loadEntries()[0].operation, CleanupAuditOperation::restore);
    EXPECT_EQ(model().restoreCenterSnapshot().recentItemCount(), 0);
}

TEST_F(CleanerCleanupTest, CleansTheConfirmedSelectionAndOnlyListsItAfterARestart) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    model().selection().clearSelection();
    model().selection().setCandidate(model().report().candidates[1], true);
    const SelectionSnapshot confirmed = model().selection().selectionSnapshot();
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash, &confirmed);
    settle();
    EXPECT_THAT(trashed(), ElementsAre("b"));

    viewModel.reset();
    EXPECT_EQ(cleanedIDs(), confirmed.ids);
    restoreAll();
    EXPECT_THAT(trashed(), ElementsAre("b"));
}

TEST_F(CleanerCleanupTest, RefusesOtherWorkMeanwhileAndShowsACancelledOutcome) {
    beginHeldCleanup();
    model().startScan();
    model().cleanSelectedCandidates(CleaningMode::deletePermanently);
    model().cancelScan();
    EXPECT_EQ(model().phase(), Phase::cleaning);
    gate.open();
    settle();
    expectHalfACleanupOnRecord();
    EXPECT_EQ(model().phase(), Phase::ready);
    EXPECT_EQ(model().noticeMessage(), "stopped");
    EXPECT_THAT(listed(), ElementsAre("b*"));
}

TEST_F(CleanerCleanupTest, WhatMovedBeforeAChangeOfScopeIsRecordedAndCanBeUndone) {
    beginHeldCleanup();
    model().resetScanStateKeepingResults();
    gate.open();
    settle();
    expectHalfACleanupOnRecord();
    EXPECT_EQ(model().phase(), Phase::idle);

    restoreAll();
    EXPECT_THAT(home.names(".cache"), ElementsAre("a", "b"));
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(CleanerCleanupTest, WhatMovedBeforeAFullResetIsRecorded) {
    beginHeldCleanup();
    model().resetScanState();
    gate.open();
    settle();
    expectHalfACleanupOnRecord();
    EXPECT_EQ(model().lastCleanResult(), std::nullopt);
    EXPECT_EQ(model().phase(), Phase::idle);
}

TEST_F(CleanerCleanupTest, WhatMovedBeforeTheViewModelGoesIsRecorded) {
    beginHeldCleanup();
    model().cancelScan();
    gate.open();
    viewModel.reset();
    ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
    expectHalfACleanupOnRecord();
}

// Cleaned, undone, and cleaned again once the clock had stepped an hour back: the next launch offers the
// second cleanup, which the history lists first.
TEST_F(CleanerCleanupTest, ACleanupAfterAnUndoStaysOnOfferWhenTheClockSteppedBack) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    cleanAll();
    restoreAll();
    ASSERT_THAT(trashed(), IsEmpty());
    viewModel.reset();
    timeShift = -3'600;
    scan();
    cleanAll();
    ASSERT_THAT(trashed(), ElementsAre("a", "b"));
    ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
    viewModel.reset();

    CleanupAuditRecorder relaunched(auditStore, defaults, std::make_shared<const FileManager>(home.layout()));
    ASSERT_TRUE(eventually([&] { return relaunched.isAuditLogLoaded(); }));
    const CleanerViewModel again(relaunched, *ignoreStore, work, clock);
    EXPECT_EQ(again.restoreCenterSnapshot().trashMovedItemCount(), 2);
    const auto entries = auditStore.loadEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].operation, CleanupAuditOperation::clean);
    EXPECT_EQ(entries[0].cleanedItems, again.restoreCenterSnapshot().recentItems);
    EXPECT_EQ(CleanupAuditChainReport::verify(entries).status, CleanupAuditChainStatus::intact);
}

TEST_F(CleanerCleanupTest, WhatMovedBeforeTheProcessWasKilledIsRecordedAtTheNextLaunch) {
    beginHeldCleanup();
    // What a process killed now would leave beside the log. Then "b" moves, as if the kill came just after
    // its move and before its line.
    std::filesystem::copy(home.url("audit").path(), home.url("killed").path());
    gate.open();
    settle();
    ASSERT_EQ(auditStore.loadEntries().size(), 1);
    EXPECT_THAT(home.names("audit"), ElementsAre("log.json"));

    const CleanupAuditStore killed(home.url("killed/log.json"));
    const CleanupAuditRecorder relaunched(killed, defaults,
                                          std::make_shared<const FileManager>(home.layout()));
    ASSERT_TRUE(eventually([&] { return relaunched.isAuditLogLoaded(); }));
    const auto entries = killed.loadEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].id, auditStore.loadEntries()[0].id);
    EXPECT_THAT(counts(entries[0]), ElementsAre(2, 2, 0));
    EXPECT_TRUE(entries[0].wasCancelled);
    ASSERT_EQ(entries[0].cleanedItems.size(), 2);
    EXPECT_EQ(entries[0].cleanedItems[0], auditStore.loadEntries()[0].cleanedItems.at(0));
    EXPECT_EQ(entries[0].cleanedItems[1].destinationURL, home.url(".local/share/Trash/files/b"));
    EXPECT_EQ(relaunched.auditEntries(), entries);
    EXPECT_THAT(home.names("killed"), ElementsAre("log.json"));
}

TEST_F(CleanerCleanupTest, WhatARestoreKilledMidwayPutBackIsRecordedAtTheNextLaunch) {
    beginHeldRestore();
    std::filesystem::copy(home.url("audit").path(), home.url("killed").path());
    // The rest of the restore does not happen.
    model().resetScanStateKeepingResults();
    gate.open();
    settle();
    EXPECT_THAT(trashed(), ElementsAre("b"));

    const CleanupAuditStore killed(home.url("killed/log.json"));
    const CleanupAuditRecorder relaunched(killed, defaults,
                                          std::make_shared<const FileManager>(home.layout()));
    ASSERT_TRUE(eventually([&] { return relaunched.isAuditLogLoaded(); }));
    const auto entries = killed.loadEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id, auditStore.loadEntries()[0].id);
    EXPECT_EQ(entries[0].operation, CleanupAuditOperation::restore);
    EXPECT_THAT(counts(entries[0]), ElementsAre(2, 1, 0));
    EXPECT_TRUE(entries[0].wasCancelled);
    EXPECT_EQ(CleanupAuditChainReport::verify(entries).status, CleanupAuditChainStatus::intact);
    EXPECT_THAT(home.names("killed"), ElementsAre("log.json"));
    EXPECT_THAT(home.names(".local/share/Trash/info"), ElementsAre("b.trashinfo"));
}

TEST_F(CleanerCleanupTest, ARestoreThatIsCutShortIsRecordedAndLeavesTheRestToUndo) {
    beginHeldRestore();
    model().resetScanStateKeepingResults();
    gate.open();
    settle();
    EXPECT_THAT(counts(auditStore.loadEntries()[0]), ElementsAre(2, 1, 0));
    EXPECT_EQ(cleanedIDs().size(), 1);

    restoreAll();
    EXPECT_THAT(trashed(), IsEmpty());
}

TEST_F(CleanerCleanupTest, RestoresEachItemAgainstTheScanThatFoundIt) {
    oldFiles({"one/a", "two/b"});
    for (const char* root : {"one", "two"}) {
        model().startScanOfLocations({{.rootURL = home.url(root)}});
        settle();
        cleanAll();
    }
    home.file("two/b");
    restoreAll();
    EXPECT_TRUE(home.exists("one/a"));
    EXPECT_EQ(model().errorMessage(), "Some items could not be restored.");

    home.remove("two/b");
    restoreAll();
    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_THAT(listed(), ElementsAre("b"));
}

TEST_F(CleanerCleanupTest, UndoBringsBackTheNewerOfTwoCopiesOfOnePath) {
    for (const char* content : {"older", "newer"}) {
        home.write(".cache/a", content);
        home.makeOld(".cache");
        scan();
        cleanAll();
    }
    EXPECT_EQ(model().lastCleanResult()->cleanedItems.size(), 1);
    restoreAll();
    EXPECT_EQ(home.read(".cache/a"), "newer");
}

TEST_F(CleanerCleanupTest, SaysWhenItsEntryWasNotSaved) {
    oldFiles({".cache/a", ".cache/b"});
    // The log's folder goes, with the run's journal, while the items move.
    work.dependencies.cleanup = [this, live = work.dependencies.cleanup](auto&&... arguments) {
        auto result = live(arguments...);
        home.rename("audit", "audit-gone");
        home.write("audit", "");
        return result;
    };
    scan();
    cleanAll();
    EXPECT_THAT(model().errorMessage().value_or("").toStdString(),
                HasSubstr("could not be saved to the cleanup history"));
    EXPECT_EQ(model().audit().auditEntries().size(), 1);
    EXPECT_TRUE(model().canRestoreLastClean());
}

// Without its journal on the disk a killed run would leave moves that no history names.
TEST_F(CleanerCleanupTest, MovesNothingWhenItsJournalCannotBeWritten) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    cleanAll();
    restoreAll();
    ASSERT_THAT(trashed(), IsEmpty());
    home.rename("audit", "audit-gone");
    home.write("audit", "");

    cleanAll();
    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_THAT(
        model().errorMessage().value_or("").toStdString(),
        HasSubstr("Nothing was moved to the Trash, because the cleanup history could not be written"));
    EXPECT_EQ(model().phase(), Phase::ready);
    EXPECT_THAT(listed(), ElementsAre("a*", "b*"));
    EXPECT_EQ(model().audit().auditEntries().size(), 2);

    home.remove("audit");
    home.rename("audit-gone", "audit");
    cleanAll();
    ASSERT_THAT(trashed(), ElementsAre("a", "b"));
    home.rename("audit", "audit-gone");
    home.write("audit", "");
    restoreAll();
    EXPECT_THAT(trashed(), ElementsAre("a", "b"));
    EXPECT_THAT(model().errorMessage().value_or("").toStdString(),
                HasSubstr("Nothing was restored, because the cleanup history could not be written"));
    EXPECT_EQ(model().phase(), Phase::finished);
    EXPECT_TRUE(model().canRestoreLastClean());
}

// The journal takes its first lines and no more: the line of the first item that moves, or fails, cannot be
// written. That item is recorded all the same at the next launch; nothing after it moves, and the page says
// why.
TEST_F(CleanerCleanupTest, StopsOnceItsJournalCannotGrowAndSaysWhy) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    std::atomic<bool> isFull = true;
    const auto whileFull = [&](auto live) {
        return [&, live](auto&&... arguments) {
            std::optional<FileSizeLimit> limit;
            if (isFull) {
                limit.emplace(FileSizeLimit::ofJournalIn(home, "audit"));
            }
            return live(arguments...);
        };
    };
    work.dependencies.cleanup = whileFull(work.dependencies.cleanup);
    work.dependencies.restore = whileFull(work.dependencies.restore);
    scan();
    cleanAll();
    EXPECT_THAT(trashed(), SizeIs(1));
    EXPECT_THAT(
        model().errorMessage().value_or("").toStdString(),
        HasSubstr("The cleanup stopped. What was moved to the Trash so far stays recorded; the rest was "
                  "not moved, because the cleanup history could not be written: "));
    ASSERT_TRUE(model().lastCleanResult());
    EXPECT_THAT(
        model().lastCleanResult()->failedItems,
        Each(Field(&FailedCleanItem::reason,
                   StartsWith("Not moved to the Trash, because the cleanup history could not be written"))));
    EXPECT_THAT(model().lastCleanResult()->failedItems, SizeIs(2));
    EXPECT_THAT(listed(), SizeIs(2));

    // An Undo whose first item fails: the rest stays in the Trash.
    isFull = false;
    restoreAll();
    cleanAll();
    ASSERT_THAT(trashed(), SizeIs(3));
    isFull = true;
    home.write(".cache/a", "new");
    home.write(".cache/b", "new");
    home.write(".cache/c", "new");
    restoreAll();
    EXPECT_THAT(trashed(), SizeIs(3));
    EXPECT_THAT(
        model().errorMessage().value_or("").toStdString(),
        HasSubstr("The restore stopped. What was restored so far stays recorded; the rest stays in the "
                  "Trash, because the cleanup history could not be written: "));
    ASSERT_TRUE(model().lastRestoreResult());
    const auto& failed = model().lastRestoreResult()->failedItems;
    ASSERT_THAT(failed, SizeIs(3));
    EXPECT_THAT(failed[0].reason, HasSubstr("already exists"));
    EXPECT_THAT(failed[1].reason,
                StartsWith("Not restored, because the cleanup history could not be written"));
    EXPECT_THAT(failed[2].reason,
                StartsWith("Not restored, because the cleanup history could not be written"));
}

TEST_F(CleanerCleanupTest, LeavesAloneWhatLiesInAFolderThatASandboxKeepsClosed) {
    oldFiles({"work/a", "workshop/b"});
    std::atomic<int> openFolders = 0;
    work.securityScopeHost = {
        .start = [&](const FileURL& url) { return url != home.url("work") && ++openFolders; },
        .stop = [&](const FileURL&) { --openFolders; },
        .reportsFailures = true};
    const FileManager files(home.layout());
    scan({.customFolders = {CustomScanFolder::of(home.url("work"), files, clock()),
                            CustomScanFolder::of(home.url("workshop"), files, clock())}});
    EXPECT_EQ(model().report().skippedItems.back().url, home.url("work"));
    cleanAll();
    EXPECT_THAT(trashed(), ElementsAre("b"));
    EXPECT_THAT(model().lastCleanResult()->failedItems.at(0).reason, HasSubstr("security-scoped access"));
    EXPECT_EQ(openFolders, 0);
}

} // namespace korvane::testing
