#include "Host/Sha256.h"
#include "KorvaneUI/State/Insights/InsightsFixture.h"
#include "Support/FileSizeLimit.h"

#include <sys/stat.h>

namespace korvane::testing {
namespace {

auto counts(const CleanupAuditEntry& entry) {
    return std::array{entry.requestedItemCount, entry.succeededItemCount, entry.failedItemCount};
}

} // namespace

struct InsightsCleanupTest : InsightsTest {
    /// Three identical files of 20 MiB, found by the real scanner.
    void scanThreeCopies() {
        for (const char* path : {"Documents/a.bin", "Documents/b.bin", "Pictures/c.bin"}) {
            home.file(path, 20 << 20);
        }
        home.makeOld();
        scan();
        ASSERT_EQ(model().report().duplicateGroups.size(), 1);
        ASSERT_EQ(model().report().duplicateGroups[0].files.size(), 3);
    }

    const FileInsight& keeper() { return *model().report().duplicateGroups[0].keeper(); }

    double lastModified(const std::string& path) const {
        return fileManager->status(home.url(path))->modified.date().unixSeconds();
    }
};

TEST_F(InsightsCleanupTest, CleansTheExtraCopiesOfADuplicateGroupAndRecordsThem) {
    scanThreeCopies();
    const FileInsight kept = keeper();
    model().setSelected(kept, true);
    EXPECT_FALSE(model().hasSelection());

    model().selectAll(Section::duplicates);
    EXPECT_EQ(model().selectedCount(), 2);
    EXPECT_EQ(model().selectedBytes(), 2 * (20 << 20));
    clean(Section::duplicates);

    EXPECT_THAT(trashed(), SizeIs(2));
    EXPECT_TRUE(home.exists(names({kept})[0]));
    EXPECT_THAT(model().report().duplicateGroups, IsEmpty());
    EXPECT_FALSE(model().hasSelection());
    EXPECT_EQ(model().phase(), InsightPhase::finished);
    EXPECT_EQ(model().errorMessage(), std::nullopt);
    const auto entries = auditStore.loadEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].source, CleanupAuditSource::macInsights);
    EXPECT_THAT(counts(entries[0]), ElementsAre(2, 2, 0));
    EXPECT_EQ(model().auditEntries().front().id, entries[0].id);
}

// The last copy must never go to the Trash as a success.
TEST_F(InsightsCleanupTest, MovesNothingWhenItsJournalCannotBeWritten) {
    scanThreeCopies();
    home.write("audit", "");
    model().selectAll(Section::duplicates);
    clean(Section::duplicates);

    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_EQ(model().report().duplicateGroups.size(), 1);
    EXPECT_EQ(model().selectedCount(), 2);
    EXPECT_EQ(model().phase(), InsightPhase::ready);
    EXPECT_THAT(model().errorMessage().value_or("").toStdString(),
                ::testing::HasSubstr(
                    "Nothing was moved to the Trash, because the cleanup history could not be written"));
    EXPECT_THAT(model().auditEntries(), IsEmpty());
}

// A move that could not start did nothing, whatever the move before it did.
TEST_F(InsightsCleanupTest, AMoveThatCouldNotStartLeavesNoResultOfTheMoveBefore) {
    scanThreeCopies();
    const auto extras = model().duplicateExtras(model().report().duplicateGroups[0]);
    model().setSelected(extras[0], true);
    clean(Section::duplicates);
    ASSERT_TRUE(model().lastCleanResult());

    home.rename("audit", "audit-gone");
    home.write("audit", "");
    model().setSelected(extras[1], true);
    clean(Section::duplicates);
    EXPECT_THAT(trashed(), SizeIs(1));
    EXPECT_THAT(model().errorMessage().value_or("").toStdString(),
                ::testing::StartsWith("Nothing was moved to the Trash"));
    EXPECT_EQ(model().lastCleanResult(), std::nullopt);
}

// The line of the first extra copy cannot be written: the second stays, and the page says why.
TEST_F(InsightsCleanupTest, StopsOnceItsJournalCannotGrowAndSaysWhy) {
    work.cleanupProvider = [this, live = work.cleanupProvider](auto&&... arguments) {
        const FileSizeLimit full(FileSizeLimit::ofJournalIn(home, "audit"));
        return live(arguments...);
    };
    scanThreeCopies();
    model().selectAll(Section::duplicates);
    clean(Section::duplicates);

    EXPECT_THAT(trashed(), SizeIs(1));
    EXPECT_THAT(
        model().errorMessage().value_or("").toStdString(),
        ::testing::HasSubstr("The cleanup stopped. What was moved to the Trash so far stays recorded"));
    ASSERT_TRUE(model().lastCleanResult());
    ASSERT_THAT(model().lastCleanResult()->failedItems, SizeIs(1));
    EXPECT_THAT(
        model().lastCleanResult()->failedItems[0].reason,
        ::testing::StartsWith("Not moved to the Trash, because the cleanup history could not be written"));
}

// The line of the only copy cannot be written: that held nothing back, so the run did not stop.
TEST_F(InsightsCleanupTest, AJournalThatFailsWithTheLastItemStopsNothing) {
    work.cleanupProvider = [this, live = work.cleanupProvider](auto&&... arguments) {
        const FileSizeLimit full(FileSizeLimit::ofJournalIn(home, "audit"));
        return live(arguments...);
    };
    scanThreeCopies();
    const auto extras = model().duplicateExtras(model().report().duplicateGroups[0]);
    ASSERT_THAT(extras, SizeIs(2));
    model().setSelected(extras[0], true);
    clean(Section::duplicates);

    EXPECT_THAT(trashed(), SizeIs(1));
    ASSERT_TRUE(model().lastCleanResult());
    EXPECT_THAT(model().lastCleanResult()->failedItems, IsEmpty());
    EXPECT_EQ(model().errorMessage(), std::nullopt);
    EXPECT_EQ(model().phase(), InsightPhase::finished);
}

// The items are in the Trash, and the page says that the run is not on record, as the review does.
TEST_F(InsightsCleanupTest, SaysWhenItsEntryWasNotSaved) {
    work.cleanupProvider = [this, live = work.cleanupProvider](auto&&... arguments) {
        auto result = live(arguments...);
        if (!home.exists("audit-gone")) {
            home.rename("audit", "audit-gone");
            home.write("audit", "");
        }
        return result;
    };
    scanThreeCopies();
    model().selectAll(Section::duplicates);
    clean(Section::duplicates);

    EXPECT_THAT(trashed(), SizeIs(2));
    EXPECT_EQ(model().phase(), InsightPhase::finished);
    EXPECT_THAT(model().errorMessage().value_or("").toStdString(),
                ::testing::HasSubstr("This operation could not be saved to the cleanup history"));
    EXPECT_EQ(model().noticeMessage(), std::nullopt);
    ASSERT_THAT(model().auditEntries(), SizeIs(1));
    EXPECT_TRUE(recorder.isUnsaved(model().auditEntries()[0].id));
}

TEST_F(InsightsCleanupTest, MovesNoExtraCopyOnceItsKeeperWasDeletedOrChanged) {
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "changed");
        viewModel.reset();
        home.remove(".local/share/Trash");
        home.remove("Documents");
        home.remove("Pictures");
        scanThreeCopies();
        const std::string kept = names({keeper()})[0];
        if (deleted) {
            home.remove(kept);
        } else {
            home.awaitNextTick();
            home.file(kept, 20 << 20);
        }
        model().selectAll(Section::duplicates);
        clean(Section::duplicates);

        EXPECT_THAT(trashed(), IsEmpty());
        ASSERT_TRUE(model().lastCleanResult());
        ASSERT_THAT(model().lastCleanResult()->failedItems, SizeIs(2));
        for (const FailedCleanItem& failed : model().lastCleanResult()->failedItems) {
            EXPECT_EQ(
                failed.reason,
                CleaningError(CleaningError::cleanupCandidateChanged, home.url(kept)).errorDescription());
        }
        EXPECT_EQ(model().errorMessage(), "Some items could not be cleaned. Review the result details.");
        EXPECT_THAT(model().report().duplicateGroups, SizeIs(1));
        EXPECT_THAT(counts(auditStore.loadEntries().front()), ElementsAre(2, 0, 2));
    }
}

// cp -p, rsync -t and touch -r set the modification time back, so the identity stays as it was.
TEST_F(InsightsCleanupTest, MovesNoExtraCopyOnceACopyWasRewrittenWithItsTimeSetBack) {
    const std::string kept = "Documents/a.bin";
    const std::string extra = "Downloads/c.bin";
    const std::string otherBytes(20 << 20, 'y');
    const auto rewrite = [&](const std::string& path) {
        const double modified = lastModified(path);
        home.write(path, otherBytes);
        home.setModified(path, modified);
    };
    const auto touchStatus = [&](const std::string& path) {
        ASSERT_EQ(chmod(home.url(path).path().c_str(), 0600), 0);
    };
    struct Case {
        const char* name;
        std::function<void()> afterScan;
        /// The copies that still move, and the one that each failure names.
        std::vector<std::string> moved;
        std::optional<std::string> named;
    };
    const Case cases[] = {
        {"keeper rewritten", [&] { rewrite(kept); }, {}, kept},
        {"keeper swapped for another file of its name",
         [&] {
             const double modified = lastModified(kept);
             home.write("Documents/new", otherBytes);
             home.setModified("Documents/new", modified);
             home.rename("Documents/new", kept);
         },
         {},
         kept},
        // Where a coarse clock left the change time of a quick rewrite as the scan saw it: only the bytes
        // tell.
        {"keeper rewritten, its change time as the scan saw it",
         [&] {
             const std::string digest = model().report().duplicateGroups[0].id;
             rewrite(kept);
             fakeReport = report({.duplicateGroups = {group(
                                      digest, {"Documents/a.bin", "Desktop/b.bin", "Downloads/c.bin"})}});
             scan();
             ASSERT_EQ(names({keeper()})[0], kept);
         },
         {},
         kept},
        {"an extra rewritten", [&] { rewrite(extra); }, {"b.bin"}, extra},
        {"both touched, their bytes kept",
         [&] { touchStatus(kept), touchStatus(extra); },
         {"b.bin", "c.bin"},
         std::nullopt},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        viewModel.reset();
        fakeReport.reset();
        for (const char* folder : {".local/share/Trash", "Documents", "Desktop", "Downloads"}) {
            home.remove(folder);
        }
        for (const char* path : {"Documents/a.bin", "Desktop/b.bin", "Downloads/c.bin"}) {
            home.file(path, 20 << 20);
        }
        home.makeOld();
        scan();
        ASSERT_EQ(names({keeper()})[0], kept);
        home.awaitNextTick();
        example.afterScan();
        model().selectAll(Section::duplicates);
        clean(Section::duplicates);

        std::vector<std::string> moved = trashed();
        std::ranges::sort(moved);
        EXPECT_EQ(moved, example.moved);
        ASSERT_TRUE(model().lastCleanResult());
        const auto& failures = model().lastCleanResult()->failedItems;
        EXPECT_EQ(failures.size(), 2 - example.moved.size());
        for (const FailedCleanItem& failed : failures) {
            EXPECT_EQ(failed.reason, CleaningError(CleaningError::cleanupCandidateChanged,
                                                   home.url(example.named.value_or("")))
                                         .errorDescription());
        }
    }
}

TEST_F(InsightsCleanupTest, ChecksTheKeeperOfAnExtraCopyThatIsCleanedAsALargeFile) {
    home.file("Documents/keep");
    home.file("Downloads/extra");
    home.makeOld();
    fakeReport = report({.largeFiles = {insight("Downloads/extra")},
                         .duplicateGroups = {group("g", {"Documents/keep", "Downloads/extra"})}});
    scan();
    home.remove("Documents/keep");
    model().selectAll(Section::largeFiles);
    clean(Section::largeFiles);
    EXPECT_THAT(trashed(), IsEmpty());
    ASSERT_THAT(model().lastCleanResult()->failedItems, SizeIs(1));
    EXPECT_THAT(model().lastCleanResult()->failedItems[0].reason,
                HasSubstr(home.url("Documents/keep").text()));
}

TEST_F(InsightsCleanupTest, RewritesTheRowsOfAGroupThatKeepsCopies) {
    for (const char* path : {"Documents/1", "Documents/2", "Documents/3", "Documents/4"}) {
        home.file(path);
    }
    home.makeOld();
    const std::string digest = lowercaseHex(Sha256::hash(home.read("Documents/1")));
    fakeReport = report(
        {.duplicateGroups = {group(digest, {"Documents/1", "Documents/2", "Documents/3", "Documents/4"})}});
    scan();
    const std::string keeperID = model().report().duplicateGroups[0].keeper()->id;
    const auto extras = model().duplicateExtras(model().report().duplicateGroups[0]);
    model().setSelected(extras[0], true);
    model().setSelected(extras[1], true);
    clean(Section::duplicates);

    ASSERT_THAT(model().report().duplicateGroups, SizeIs(1));
    const DuplicateFileGroup& left = model().report().duplicateGroups[0];
    EXPECT_EQ(left.id, digest);
    EXPECT_EQ(left.keeper()->id, keeperID);
    ASSERT_THAT(left.files, SizeIs(2));
    for (const FileInsight& file : left.files) {
        EXPECT_EQ(file.detail, "Duplicate set · 2 copies");
    }
    EXPECT_EQ(model().duplicateReviewGroups()[0].rows[1].file.detail, "Duplicate set · 2 copies");
}

TEST_F(InsightsCleanupTest, DeselectsWhatIsNoLongerEligibleAndCleansTheRest) {
    home.file("Downloads/a");
    home.file("Downloads/b");
    home.file("Documents/c");
    home.makeOld();
    fakeReport =
        report({.largeFiles = {insight("Downloads/a"), insight("Downloads/b"), insight("Documents/c")}});
    scan();
    model().selectAll(Section::largeFiles);
    ASSERT_EQ(model().selectedCount(), 3);
    home.rename("Documents", "Documents.old");
    home.folder("Documents");

    model().cleanSelected(Section::largeFiles);
    EXPECT_EQ(model().selectedCount(), 2);
    settle();
    EXPECT_THAT(trashed(), ElementsAre("a", "b"));
    EXPECT_EQ(model().phase(), InsightPhase::finished);
    EXPECT_EQ(
        model().errorMessage(),
        "Some selected items are no longer eligible for cleanup. Refresh the scan and review them again.");
}

// The notice of an earlier cancellation would otherwise stand in place of the error.
TEST_F(InsightsCleanupTest, AWhollyIneligibleSelectionClearsAnOldNoticeAndChangesNothingElse) {
    home.file("Documents/a");
    home.file("Documents/b");
    home.makeOld();
    fakeReport = report({.largeFiles = {insight("Documents/a"), insight("Documents/b")}});
    auto live = work.cleanupProvider;
    work.cleanupProvider = [&](auto candidates, auto&&... rest) {
        auto result = live(candidates.first(1), rest...);
        result.wasCancelled = true;
        return result;
    };
    scan();
    model().selectAll(Section::largeFiles);
    model().cleanSelected(Section::largeFiles, std::nullopt, "stopped");
    settle();
    ASSERT_EQ(model().noticeMessage(), "stopped");
    ASSERT_EQ(model().phase(), InsightPhase::ready);
    EXPECT_EQ(model().selectedCount(), 1);

    home.rename("Documents", "Documents.old");
    home.folder("Documents");
    const auto result = model().lastCleanResult();
    for (const std::optional<QString>& failure :
         {std::optional<QString>("failed"), std::optional<QString>()}) {
        model().selectAll(Section::largeFiles);
        model().cleanSelected(Section::largeFiles, failure);
        EXPECT_EQ(
            model().errorMessage(),
            failure.value_or("Some selected items are no longer eligible for cleanup. Refresh the scan and "
                             "review them again."));
        EXPECT_EQ(model().noticeMessage(), std::nullopt);
        EXPECT_EQ(model().phase(), InsightPhase::ready);
        EXPECT_FALSE(model().hasSelection());
        EXPECT_EQ(model().lastCleanResult(), result);
    }
    settle();
    EXPECT_EQ(auditStore.loadEntries().size(), 1);
}

TEST_F(InsightsCleanupTest, ACancelledCleanupKeepsWhatItMovedOnRecordAndTheRestListed) {
    home.file("Documents/a");
    home.file("Documents/b");
    home.makeOld();
    fakeReport = report({.largeFiles = {insight("Documents/a"), insight("Documents/b")}});
    auto live = work.cleanupProvider;
    work.cleanupProvider = [&](auto candidates, auto locations, auto mode, const auto& policy,
                               const auto& stop, const auto& observer) {
        auto result = live(candidates.first(1), locations, mode, policy, stop, observer);
        gate.pass();
        result.wasCancelled = stop.stop_requested();
        return result;
    };
    scan();
    model().selectAll(Section::largeFiles);
    model().cleanSelected(Section::largeFiles);
    ASSERT_TRUE(gate.awaitWorker());
    model().cancelScan();
    EXPECT_EQ(model().phase(), InsightPhase::cleaning);
    gate.open();
    settle();

    EXPECT_EQ(model().phase(), InsightPhase::ready);
    EXPECT_TRUE(model().lastCleanResult()->wasCancelled);
    EXPECT_EQ(model().noticeMessage(),
              "Cleaning was cancelled. Already cleaned items were removed from the list.");
    EXPECT_THAT(names(model().report().largeFiles), ElementsAre("Documents/b"));
    EXPECT_EQ(model().selectedCount(), 1);
    EXPECT_TRUE(auditStore.loadEntries().front().wasCancelled);
}

// What a superseded cleanup moved must be on record, and the program must wait for it.
TEST_F(InsightsCleanupTest, RecordsACleanupThatANewScanSuperseded) {
    home.file("Documents/a");
    home.makeOld();
    fakeReport = report({.largeFiles = {insight("Documents/a")}});
    auto live = work.cleanupProvider;
    work.cleanupProvider = [&](auto&&... arguments) {
        auto result = live(arguments...);
        gate.pass();
        return result;
    };
    scan();
    model().selectAll(Section::largeFiles);
    model().cleanSelected(Section::largeFiles);
    ASSERT_TRUE(gate.awaitWorker());
    model().startScan();
    EXPECT_EQ(model().phase(), InsightPhase::scanning);
    EXPECT_FALSE(model().isSettled());
    gate.open();
    settle();

    EXPECT_THAT(trashed(), ElementsAre("a"));
    const auto entries = auditStore.loadEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_THAT(counts(entries[0]), ElementsAre(1, 1, 0));
    EXPECT_EQ(model().lastCleanResult(), std::nullopt);
    EXPECT_EQ(model().phase(), InsightPhase::ready);
}

TEST_F(InsightsCleanupTest, IsRefusedWhileBusyOrWithNothingSelected) {
    home.file("Documents/a");
    home.makeOld();
    std::atomic<int> scans = 0;
    work.insightScanProvider = [&, listed = report({.largeFiles = {insight("Documents/a")}})](auto&&...) {
        if (++scans == 2) {
            gate.pass();
        }
        return listed;
    };
    scan();
    QSignalSpy phases(&model(), &MacInsightsViewModel::phaseChanged);
    model().cleanSelected(Section::largeFiles);
    EXPECT_EQ(phases.count(), 0);

    model().selectAll(Section::largeFiles);
    model().startScan();
    ASSERT_TRUE(gate.awaitWorker());
    model().cleanSelected(Section::largeFiles);
    EXPECT_EQ(model().phase(), InsightPhase::scanning);
    gate.open();
    settle();
    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_EQ(model().lastCleanResult(), std::nullopt);
}

struct StorageMapAdjustment : InsightsTest {};

TEST_F(StorageMapAdjustment, LowersATileOnceForEachCleanedFileBelowIt) {
    const auto tile = [&](std::string_view path, std::int64_t bytes, std::int64_t count) {
        return StorageMapItem::make(
            {.url = home.url(path), .displayName = "t", .sizeBytes = bytes, .itemCount = count});
    };
    const auto file = [&](std::string_view path, FileInsightKind kind, std::int64_t bytes) {
        return FileInsight::make({.url = home.url(path), .sizeBytes = bytes, .kind = kind});
    };
    const MacStorageInsightReport before = report({
        .heatmapItems = {tile("Documents", 100, 5), tile("Doc", 50, 2), tile("Music", 5, 0)},
        .largeFiles = {file("Documents/a", FileInsightKind::largeFile, 10),
                       file("Doc", FileInsightKind::largeFile, 7),
                       file("Music/m", FileInsightKind::largeFile, 9)},
        .duplicateGroups = {{.id = "g",
                             .files = {file("Documents/k", FileInsightKind::duplicate, 10),
                                       file("Documents/a", FileInsightKind::duplicate, 10)}}},
    });
    const auto after = MacInsightsViewModel::reportRemovingCleanedPaths(
        {home.url("Documents/a"), home.url("Doc"), home.url("Music/m")}, before, home.layout());
    ASSERT_THAT(after.heatmapItems, SizeIs(3));
    EXPECT_EQ(after.heatmapItems[0], tile("Documents", 90, 4));
    EXPECT_EQ(after.heatmapItems[1], tile("Doc", 50, 2));
    EXPECT_EQ(after.heatmapItems[2], tile("Music", 0, 0));
    EXPECT_THAT(after.largeFiles, IsEmpty());
    EXPECT_THAT(after.duplicateGroups, IsEmpty());
    EXPECT_EQ(MacInsightsViewModel::reportRemovingCleanedPaths({}, before, home.layout()), before);
}

} // namespace korvane::testing
