#include "CleanerCore/Audit/CleanupRunJournal.h"
#include "CleanerCore/Cleanup/CleanupFixture.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "CleanerCore/Support/Totals.h"
#include "Support/TimeZone.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

// A killed process leaves a journal and the disk as they were at that instant. Each case makes that state
// with the real engine, stopped where the kill would have come.
namespace korvane::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

const std::string trashInfo = ".local/share/Trash/info";

/// Three items, "c/a" a folder, and an audit log in "data".
struct Killed : CleanupFixture {
    Killed() {
        home.write("c/a/inside", "a");
        home.write("c/b", "bb");
        home.write("other/c", "ccc");
        scan();
    }

    FileURL auditLog() const { return home.url("data/log.json"); }

    void startCleanup(Date at, bool failsAfterItsFirstLines = false) {
        started = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, candidates,
                                              CleanupAuditSource::cleanupDashboard, at);
        const auto limit =
            failsAfterItsFirstLines ? firstLinesSize(candidates) : CleanupRunJournal::maximumBytes;
        journal = CleanupRunJournal::start(auditLog(), started, candidates, limit);
        ASSERT_TRUE(journal);
    }

    /// How long the journal of the started run is before its first item, as a journal elsewhere shows.
    template <class Items>
    std::size_t firstLinesSize(const Items& items) const {
        const FileURL probe = home.url("probe/log.json");
        CleanupRunJournal::start(probe, started, items);
        return home.read("probe/" + CleanupRunJournal::fileURL(probe, started.id).lastPathComponent()).size();
    }

    /// Cleans every candidate, telling the journal, and ends it as a run does.
    CleanResult cleanAll(const std::stop_token& stopping = {}) {
        const CleanResult result =
            CleaningService(files).clean(candidates, locations, CleaningMode::moveToTrash, policy, stopping,
                                         CleanupRunJournal::observer(journal));
        journal->end(result.wasCancelled);
        return result;
    }

    /// Moves the first `count` candidates; the journal hears of the first `said` of them.
    void move(std::size_t count, std::size_t said) {
        std::size_t heard = 0;
        moved =
            CleaningService(files)
                .clean(std::span(candidates).first(count), locations, CleaningMode::moveToTrash, policy, {},
                       {.cleaned =
                            [&](const CleanedItem& item) {
                                if (heard++ < said) {
                                    journal->add(item);
                                }
                            }})
                .cleanedItems;
        ASSERT_THAT(moved, SizeIs(count));
    }

    /// Cleans all three, then starts to restore them.
    void startRestore(bool failsAfterItsFirstLines = false) {
        moved = clean().cleanedItems;
        ASSERT_THAT(moved, SizeIs(3));
        started = CleanupAuditEntry::forRestore({}, moved, CleanupAuditSource::cleanupDashboard, Date::now());
        journal.emplace(auditLog(), started, moved,
                        failsAfterItsFirstLines ? firstLinesSize(moved) : CleanupRunJournal::maximumBytes);
    }

    /// Puts back the first `count` items, as the restore center would.
    void restore(std::size_t count) const {
        const auto result =
            TrashRestoreService(files).restore(std::span(moved).first(count), locations, policy);
        ASSERT_THAT(result.restoredItems, SizeIs(count));
    }

    CleanupAuditEntry recovered(bool wasCancelled = true) const {
        const auto runs = CleanupRunJournal::unfinished(auditLog(), files);
        EXPECT_THAT(runs, SizeIs(1));
        if (runs.empty()) {
            return {};
        }
        EXPECT_EQ(runs[0].fileURL, CleanupRunJournal::fileURL(auditLog(), started.id));
        EXPECT_EQ(runs[0].entry.id, started.id);
        EXPECT_EQ(runs[0].entry.occurredAt, started.occurredAt);
        EXPECT_EQ(runs[0].entry.operation, started.operation);
        EXPECT_EQ(runs[0].entry.requestedItemCount, 3);
        EXPECT_EQ(runs[0].entry.requestedBytes, started.requestedBytes);
        EXPECT_EQ(runs[0].entry.wasCancelled, wasCancelled);
        return runs[0].entry;
    }

    CleanupAuditEntry started;
    std::optional<CleanupRunJournal> journal;
    std::vector<CleanedItem> moved;
};

TEST(CleanupRunJournal, ACleanupCountsWhatItsJournalAndTheTrashShowItMoved) {
    struct Case {
        const char* name;
        std::size_t moved;
        std::size_t said;
        /// Of the moved ones, those that the entry must hold.
        std::vector<std::size_t> recorded;
        std::function<void(Killed&)> meanwhile = [](Killed&) {};
        /// When the run began, from now.
        double startedAgo = 1;
        /// Whether the scan recorded no identity of "c/b", so that only the time tells its record apart.
        bool withoutIdentity = false;
    };
    const Case cases[] = {
        {"killed before any move", 0, 0, {}},
        {"killed between the first move and its line", 1, 0, {0}},
        {"killed between a later move and its line", 2, 1, {0, 1}},
        {"killed after all moves, before the last line", 3, 2, {0, 1, 2}},
        {"killed after all moves and lines", 3, 3, {0, 1, 2}},
        // Each of the three below would pass for the unsaid move of "c/b".
        {"another item of that place in the Trash",
         2,
         1,
         {0},
         [](Killed& f) {
             f.home.remove(".local/share/Trash/files/b");
             f.home.write(".local/share/Trash/files/b", "bb");
         }},
        {"a record of that place from before the run",
         2,
         1,
         {0},
         [](Killed& f) {
             // Before the run by either clock: the program's and the file system's, which the journal shows.
             const auto journal = f.files.status(CleanupRunJournal::fileURL(f.auditLog(), f.started.id));
             ASSERT_TRUE(journal);
             f.home.setModified(trashInfo + "/b.trashinfo",
                                std::min(f.started.occurredAt, journal->modified.date()).unixSeconds() - 10);
         },
         1,
         true},
        // Only the time tells, and it is the file system's, which the journal shows.
        {"the program's clock ahead of the file system's", 2, 1, {0, 1}, [](Killed&) {}, -5, true},
        {"a record of that place whose item is gone",
         2,
         1,
         {0},
         [](Killed& f) { f.home.remove(".local/share/Trash/files/b"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Killed f;
        if (c.withoutIdentity) {
            f.candidates[1].resourceIdentity.reset();
        }
        f.startCleanup(Date::now() - c.startedAgo);
        f.move(c.moved, c.said);
        c.meanwhile(f);

        const CleanupAuditEntry entry = f.recovered();
        std::vector<CleanedItem> expected;
        for (const std::size_t index : c.recorded) {
            expected.push_back(f.moved[index]);
        }
        EXPECT_EQ(entry.cleanedItems, expected);
        EXPECT_EQ(entry.succeededItemCount, std::ssize(expected));
        EXPECT_EQ(entry.failedItemCount, 0);
        EXPECT_EQ(entry.affectedBytes, saturatingSum(expected, &CleanedItem::sizeBytes));
        EXPECT_EQ(entry.mode, CleaningMode::moveToTrash);
        // Each item is whole in one place.
        EXPECT_EQ(f.home.exists("c/a/inside"), c.moved < 1);
        EXPECT_EQ(f.home.exists("c/b"), c.moved < 2);
        EXPECT_EQ(f.home.exists("other/c"), c.moved < 3);
    }
}

TEST(CleanupRunJournal, ARestoreCountsWhatIsBackInItsPlaceAndLeavesTheRestRestorable) {
    const std::vector<std::string> allRecords{"a.trashinfo", "b.trashinfo", "c.trashinfo"};
    struct Case {
        const char* name;
        std::size_t restored;
        std::function<void(Killed&)> meanwhile;
        std::vector<std::string> records;
        /// Of the rest, what a later restore can put back.
        std::size_t restorable;
    };
    const auto none = [](Killed&) {};
    const Case cases[] = {
        {"killed before any move", 0, none, allRecords, 3},
        {"killed midway", 2, none, {"c.trashinfo"}, 1},
        {"killed between a move and the removal of its record",
         2,
         [](Killed& f) {
             f.home.write(trashInfo + "/b.trashinfo",
                          "[Trash Info]\nPath=" + percentEncoded(f.home.url("c/b").path()) +
                              "\nDeletionDate=2025-05-17T17:03:09\n");
         },
         {"c.trashinfo"},
         1},
        {"killed after all moves", 3, none, {}, 0},
        {"something new in the place of an item that stayed", 0,
         [](Killed& f) { f.home.write("c/b", "new"); }, allRecords, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Killed f;
        f.startRestore();
        f.restore(c.restored);
        c.meanwhile(f);

        const CleanupAuditEntry entry = f.recovered();
        const auto restored = std::span(f.moved).first(c.restored);
        EXPECT_EQ(entry.succeededItemCount, std::ssize(restored));
        EXPECT_EQ(entry.failedItemCount, 0);
        EXPECT_EQ(entry.affectedBytes, saturatingSum(restored, &CleanedItem::sizeBytes));
        EXPECT_EQ(entry.mode, std::nullopt);
        EXPECT_THAT(entry.cleanedItems, IsEmpty());
        EXPECT_THAT(f.home.names(trashInfo), ElementsAreArray(c.records));
        const auto rest = TrashRestoreService(f.files).restore(std::span(f.moved).subspan(c.restored),
                                                               f.locations, f.policy);
        EXPECT_THAT(rest.restoredItems, SizeIs(c.restorable));
    }
}

// A kill between an item's record and its move, or while the record is made, leaves a record without its
// item. The journal named it before it was made, so it goes whatever the clocks said; one that the journal
// did not name is another program's, whatever its time.
TEST(CleanupRunJournal, ACleanupForgetsTheRecordsOfItemsThatNeverMoved) {
    Killed f;
    f.startCleanup(Date::now() - 1);
    f.move(1, 1);
    const auto candidate = [&](const char* path) {
        return *std::ranges::find(f.candidates, f.home.url(path), &CleanupCandidate::url);
    };
    const auto record = [&](const char* name) {
        f.home.write(trashInfo + "/" + name + ".trashinfo",
                     "[Trash Info]\nPath=" + percentEncoded(f.home.url("c/b").path()) +
                         "\nDeletionDate=2000-01-01T00:00:00\n");
    };
    f.journal->addRecordName(candidate("c/b"), "b");
    record("b");
    record("b.2");
    f.journal->addRecordName(candidate("other/c"), "c");
    f.home.write(trashInfo + "/c.trashinfo", "");
    f.home.write(trashInfo + "/c.new.trashinfo", "");
    // Made while the clock stood years back.
    for (const char* name : {"b", "c"}) {
        f.home.setModified(trashInfo + "/" + name + ".trashinfo", 946'684'800);
    }

    EXPECT_THAT(f.recovered().cleanedItems, ElementsAre(f.moved[0]));
    EXPECT_TRUE(f.home.exists("c/b"));
    EXPECT_THAT(f.home.names(trashInfo), ElementsAre("a.trashinfo", "b.2.trashinfo", "c.new.trashinfo"));
}

// An item that failed stayed in its place, and the entry says why, even if its place shows up in the Trash.
TEST(CleanupRunJournal, ACleanupKeepsTheFailuresThatItsJournalHeardOf) {
    Killed f;
    f.startCleanup(Date::now() - 1);
    f.home.write("c/b", "changed since the scan");
    const CleanResult result = CleaningService(f.files).clean(std::span(f.candidates).first(2), f.locations,
                                                              CleaningMode::moveToTrash, f.policy, {},
                                                              CleanupRunJournal::observer(f.journal));
    ASSERT_THAT(result.failedItems, SizeIs(1));
    // Something else of that place went to the Trash meanwhile.
    f.home.rename("c/b", ".local/share/Trash/files/b");
    f.home.write(trashInfo + "/b.trashinfo",
                 "[Trash Info]\nPath=" + percentEncoded(f.home.url("c/b").path()) +
                     "\nDeletionDate=2099-01-01T00:00:00\n");

    const CleanupAuditEntry entry = f.recovered();
    EXPECT_EQ(entry.cleanedItems, result.cleanedItems);
    EXPECT_EQ(entry.failedItemCount, 1);
    EXPECT_THAT(entry.failureReasons, ElementsAre(result.failedItems[0].reason));
}

TEST(CleanupRunJournal, ARestoreKeepsTheFailuresThatItsJournalHeardOf) {
    Killed f;
    f.startRestore();
    f.home.write("c/b", "new");
    const RestoreResult result = TrashRestoreService(f.files).restore(
        f.moved, f.locations, f.policy, {}, CleanupRunJournal::restoreObserver(f.journal));
    ASSERT_THAT(result.failedItems, SizeIs(1));

    const CleanupAuditEntry entry = f.recovered();
    EXPECT_EQ(entry.succeededItemCount, 2);
    EXPECT_EQ(entry.failedItemCount, 1);
    EXPECT_THAT(entry.failureReasons, ElementsAre(result.failedItems[0].reason));
}

TEST(CleanupRunJournal, ReadsAJournalThatNamesNoRequestedItems) {
    Killed f;
    f.started = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, f.candidates,
                                            CleanupAuditSource::macInsights, Date::now() - 1);
    f.journal.emplace(f.auditLog(), f.started);
    f.move(2, 1);
    // An earlier version wrote no requested items, so the Trash is not searched.
    EXPECT_THAT(f.recovered().cleanedItems, ElementsAre(f.moved[0]));
}

// A text that is not UTF-8, as a reason that quotes a name, reads a little otherwise in any line, and does
// not stop the journal, which would hold back the rest of the run.
TEST(CleanupRunJournal, ALineWhoseTextIsNotUtf8StillGoesIn) {
    Killed f;
    f.startCleanup(Date::now());
    f.journal->add(FailedCleanItem{.candidate = f.candidates[0], .reason = "Could not move: /c/\xFF\xFE"});
    EXPECT_FALSE(f.journal->failure()) << *f.journal->failure();
    f.journal->add(FailedCleanItem{.candidate = f.candidates[1], .reason = "Could not move: /c/b"});
    EXPECT_FALSE(f.journal->failure());
    EXPECT_FALSE(f.journal->holdBack());
}

// A failure that comes with the last item holds nothing back, so the run did not stop.
TEST(CleanupRunJournal, AJournalThatFailsWithTheLastItemStopsNothing) {
    Killed f;
    const std::vector<CleanupCandidate> last(f.candidates.begin(), f.candidates.begin() + 1);
    f.started = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, last,
                                            CleanupAuditSource::cleanupDashboard, Date::now());
    const std::size_t limit = f.firstLinesSize(last);
    const auto run = runJournaled<CleanResult>(
        f.auditLog(), f.started, last, {}, [&](std::optional<CleanupRunJournal>& journal) {
            // In its stead, one that takes no line after its first ones: its folder is as long as the
            // probe's.
            journal.emplace(f.home.url("spare/log.json"), f.started,
                            std::vector<CleanedItem>{{.candidate = last[0]}}, limit);
            const CleanResult result =
                CleaningService(f.files).clean(last, f.locations, CleaningMode::moveToTrash, f.policy, {},
                                               CleanupRunJournal::observer(journal));
            EXPECT_TRUE(journal->failure());
            return result;
        });
    EXPECT_THAT(run.result.cleanedItems, SizeIs(1));
    EXPECT_THAT(run.result.failedItems, IsEmpty());
    EXPECT_FALSE(run.journalStop) << *run.journalStop;
}

// The line of the first move cannot be written. Nothing moves after it, each item left fails with a reason
// that names the history, and a launch in another zone finds the item whose line was lost by its identity.
TEST(CleanupRunJournal, AJournalThatFailsMidwayStopsTheCleanupAndALaunchInAnyZoneCountsItAll) {
    for (const char* zone : {eastZone, westZone}) {
        SCOPED_TRACE(zone);
        Killed f;
        CleanResult result;
        {
            const InTimeZone run(runZone);
            f.startCleanup(Date::now() - 1, true);
            result = f.cleanAll();
        }
        ASSERT_THAT(result.cleanedItems, SizeIs(1));
        EXPECT_EQ(result.cleanedItems[0].candidate.url, f.home.url("c/a"));
        EXPECT_THAT(result.failedItems, SizeIs(2));
        EXPECT_THAT(
            result.failedItems,
            Each(Field(&FailedCleanItem::reason,
                       AllOf(StartsWith("Not moved to the Trash, because the cleanup history could not be "
                                        "written: "),
                             HasSubstr(f.home.url("data").path())))));
        EXPECT_TRUE(f.journal->failure());
        EXPECT_TRUE(f.home.exists(CleanupFixture::trashedFiles + "/a"));
        EXPECT_TRUE(f.home.exists("c/b"));
        EXPECT_TRUE(f.home.exists("other/c"));

        const InTimeZone later(zone);
        const CleanupAuditEntry entry = f.recovered(false);
        EXPECT_EQ(entry.cleanedItems, result.cleanedItems);
        EXPECT_EQ(entry.succeededItemCount, 1);
        EXPECT_EQ(entry.failedItemCount, 2);
    }
}

// A kill between a move and its line, and the next launch in another zone.
TEST(CleanupRunJournal, ALaunchInAnotherZoneFindsTheMoveThatAKillLeftUnsaid) {
    for (const char* zone : {eastZone, westZone}) {
        SCOPED_TRACE(zone);
        Killed f;
        {
            const InTimeZone run(runZone);
            f.startCleanup(Date::now() - 1);
            f.move(2, 1);
        }
        const InTimeZone later(zone);
        EXPECT_EQ(f.recovered().cleanedItems, f.moved);
    }
}

// The clock stepped back after the run began: the record of the move that the journal lost is older than the
// journal, and the item's identity still finds it. Killed between that move and its line, or after a journal
// that failed at that line, with its end and its reason.
TEST(CleanupRunJournal, ALaunchFindsTheUnsaidMoveWhateverTheClockSaid) {
    for (const bool journalFails : {false, true}) {
        SCOPED_TRACE(journalFails ? "the journal failed" : "killed");
        Killed f;
        f.startCleanup(Date::now() - 1, journalFails);
        CleanResult result;
        if (journalFails) {
            result = f.cleanAll();
            f.moved = result.cleanedItems;
        } else {
            f.move(2, 1);
        }
        const std::string record = trashInfo + "/" + (journalFails ? "a" : "b") + ".trashinfo";
        f.home.setModified(record, f.started.occurredAt.unixSeconds() - 2);

        const CleanupAuditEntry entry = f.recovered(!journalFails);
        EXPECT_EQ(entry.cleanedItems, f.moved);
        EXPECT_TRUE(f.home.exists(record));
        if (journalFails) {
            ASSERT_THAT(result.failedItems, SizeIs(2));
            EXPECT_EQ(entry.failedItemCount, 2);
            // The reason that the page showed, with its cause.
            EXPECT_EQ(entry.failureReasons,
                      CleanupAuditEntry::forClean(result, CleaningMode::moveToTrash, {}, f.started.source,
                                                  f.started.occurredAt)
                          .failureReasons);
            EXPECT_THAT(entry.failureReasons, Each(HasSubstr("written: File too large: ")));
        }
    }
}

// The entry says what the run did: cancelled only if it was cut short, and each failure that it knows of,
// also those that the journal could no longer hold.
TEST(CleanupRunJournal, ARunThatCameToItsEndIsRecordedAsItEnded) {
    struct Case {
        const char* name;
        bool failsAfterItsFirstLines;
        std::function<void(Killed&)> before;
        bool cancelAfterTheFirst;
        std::size_t succeeded;
        std::size_t failed;
        bool wasCancelled;
    };
    const auto none = [](Killed&) {};
    const auto changeAll = [](Killed& f) {
        f.home.write("c/a/inside", "changed");
        f.home.write("c/b", "changed");
        f.home.write("other/c", "changed");
    };
    const Case cases[] = {
        {"every item moved", false, none, false, 3, 0, false},
        {"every item failed, and the journal held none of it", true, changeAll, false, 0, 3, false},
        {"every item failed", false, changeAll, false, 0, 3, false},
        {"cancelled after the first", false, none, true, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Killed f;
        f.startCleanup(Date::now() - 1, c.failsAfterItsFirstLines);
        c.before(f);
        std::stop_source stopping;
        CleanupObserver observer = CleanupRunJournal::observer(f.journal);
        if (c.cancelAfterTheFirst) {
            observer.cleaned = [&, add = observer.cleaned](const CleanedItem& item) {
                add(item);
                stopping.request_stop();
            };
        }
        const CleanResult result = CleaningService(f.files).clean(
            f.candidates, f.locations, CleaningMode::moveToTrash, f.policy, stopping.get_token(), observer);
        f.journal->end(result.wasCancelled);
        ASSERT_THAT(result.cleanedItems, SizeIs(c.succeeded));
        ASSERT_THAT(result.failedItems, SizeIs(c.failed));

        const CleanupAuditEntry entry = f.recovered(c.wasCancelled);
        EXPECT_EQ(entry.cleanedItems, result.cleanedItems);
        EXPECT_EQ(entry.succeededItemCount, c.succeeded);
        EXPECT_EQ(entry.failedItemCount, c.failed);
    }
}

TEST(CleanupRunJournal, ARestoreStopsOnceItsJournalFailsAndIsRecordedAsItEnded) {
    Killed f;
    f.startRestore(true);
    // Its failure is the first line, which cannot be written.
    f.home.write("c/b", "new");
    const RestoreResult result = TrashRestoreService(f.files).restore(
        f.moved, f.locations, f.policy, {}, CleanupRunJournal::restoreObserver(f.journal));
    f.journal->end(result.wasCancelled);
    ASSERT_THAT(result.restoredItems, SizeIs(1));
    ASSERT_THAT(result.failedItems, SizeIs(2));
    EXPECT_THAT(result.failedItems[1].reason,
                StartsWith("Not restored, because the cleanup history could not be written: "));
    EXPECT_TRUE(f.home.exists(CleanupFixture::trashedFiles + "/c"));

    const CleanupAuditEntry entry = f.recovered(false);
    EXPECT_EQ(entry.succeededItemCount, 1);
    EXPECT_EQ(entry.failedItemCount, 2);
    // The journal held neither failure, but it kept why.
    EXPECT_THAT(entry.failureReasons, Each(HasSubstr("written: File too large: ")));
}

// Runs left by processes whose clocks went their own ways, each begun while the journals of the ones before
// were there, as a launch that could not record them leaves them; and one of an earlier version.
TEST(CleanupRunJournal, RunsComeInTheOrderTheyBeganWhateverTheirClocksSaid) {
    TemporaryHome home;
    const FileURL log = home.url("data/log.json");
    const auto run = [](Date at) {
        return CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, {}, CleanupAuditSource::macInsights,
                                           at);
    };
    const Date now = Date::now();
    const CleanupAuditEntry ahead = run(now + 2 * 365 * 86400.0);
    const CleanupAuditEntry behind = run(now - 3 * 86400.0);
    const CleanupAuditEntry later = run(now);
    const CleanupAuditEntry earlierVersion = run(now - 30 * 86400.0);
    for (const CleanupAuditEntry* each : {&ahead, &behind, &later}) {
        CleanupRunJournal(log, *each);
    }
    // That version named no runs before.
    const CleanupRunJournal old(home.url("old/log.json"), earlierVersion);
    home.rename(
        "old/" + CleanupRunJournal::fileURL(home.url("old/log.json"), earlierVersion.id).lastPathComponent(),
        "data/" + CleanupRunJournal::fileURL(log, earlierVersion.id).lastPathComponent());

    std::vector<Uuid> order;
    for (const CleanupRunJournal::Unfinished& each :
         CleanupRunJournal::unfinished(log, FileManager(home.layout()))) {
        order.push_back(each.entry.id);
    }
    EXPECT_THAT(order, ElementsAre(earlierVersion.id, ahead.id, behind.id, later.id));
}

// A user may update between a kill and the next launch.
TEST(CleanupRunJournal, ReadsAJournalOfTheEarlierFormat) {
    Killed f;
    f.startCleanup(Date::now() - 1);
    f.move(2, 1);
    const std::string name =
        "data/" + CleanupRunJournal::fileURL(f.auditLog(), f.started.id).lastPathComponent();
    std::string bytes = f.home.read(name);
    // That format had no room for the end.
    const std::size_t room = bytes.find('\n') + 1;
    bytes.erase(room, bytes.find('\n', room) + 1 - room);
    f.home.remove(name);
    f.home.write(name, bytes);
    EXPECT_EQ(f.recovered().cleanedItems, f.moved);
}

} // namespace
} // namespace korvane::testing
