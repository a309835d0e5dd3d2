#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "Desktop/UserDefaults.h"
#include "Host/Files.h"
#include "Host/PrivateFolders.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"
#include "Support/LockHolder.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QSignalSpy>

#include <fstream>
#include <map>
#include <thread>
#include <tuple>

#include <unistd.h>

namespace korvane::testing {
namespace {

CleanupAuditEntry entryAt(double seconds) {
    return {.id = Uuid::random(), .occurredAt = {seconds}};
}

std::vector<double> timesOf(const std::vector<CleanupAuditEntry>& entries) {
    std::vector<double> times;
    for (const CleanupAuditEntry& entry : entries) {
        times.push_back(entry.occurredAt.secondsSinceReferenceDate);
    }
    return times;
}

} // namespace

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct CleanupAuditRecorderTest : ::testing::Test {
    TemporaryHome home;
    UserDefaults defaults;
    CleanupAuditStore store{home.url("data/log.json")};
    std::shared_ptr<const FileManager> fileManager = std::make_shared<const FileManager>(home.layout());
};

TEST_F(CleanupAuditRecorderTest, ListsEntriesAtOnceAndNeverLosesOneWhileTheStoreAnswers) {
    store.append(entryAt(1));
    CleanupAuditRecorder recorder(store, defaults, fileManager);
    recorder.recordAudit(entryAt(2));
    recorder.recordAudit(entryAt(3));
    EXPECT_THAT(timesOf(recorder.auditEntries()), ElementsAre(3, 2));
    EXPECT_FALSE(recorder.isAuditLogLoaded());

    QObject::connect(&recorder, &CleanupAuditRecorder::changed,
                     [&] { EXPECT_THAT(timesOf(recorder.auditEntries()), ElementsAre(3, 2, 1)); });
    ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
    EXPECT_TRUE(recorder.isAuditLogLoaded());
    EXPECT_EQ(recorder.auditEntries(), store.loadEntries());
}

TEST_F(CleanupAuditRecorderTest, KeepsTheNewestHundredAndWritesThemBeforeItGoes) {
    {
        CleanupAuditRecorder recorder(store, defaults, fileManager);
        for (int time = 1; time <= 101; ++time) {
            recorder.recordAudit(entryAt(time));
        }
        EXPECT_EQ(timesOf(recorder.auditEntries()).back(), 2);
    }
    EXPECT_EQ(timesOf(store.loadEntries()).front(), 101);
}

TEST_F(CleanupAuditRecorderTest, ReportsWhatItCouldNotSaveKeepsItListedAndSavesItLater) {
    home.file("data");
    CleanupAuditRecorder recorder(store, defaults, fileManager);
    const QSignalSpy failures(&recorder, &CleanupAuditRecorder::saveFailed);
    const auto record = [&](double time) {
        recorder.recordAudit(entryAt(time));
        EXPECT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
        return CleanupAuditChainReport::verify(recorder.auditEntries());
    };

    record(1);
    EXPECT_EQ(record(2).unverifiableEntryCount, 2);
    EXPECT_EQ(failures.count(), 2);

    home.remove("data");
    EXPECT_EQ(record(3).verifiedEntryCount, 3);
    EXPECT_EQ(failures.count(), 2);
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(3, 2, 1));
}

// An entry that waits holds back those after it, so that the log keeps the order of the runs, even where a
// later one could be saved. Here the log cannot be read, so each save sets it aside first, under a name with
// the time: the first two saves fail as they read the clock, as on a disk that has just filled.
TEST_F(CleanupAuditRecorderTest, AnEntryThatWaitsHoldsBackTheLaterOnes) {
    home.write("data/log.json", "not a log");
    auto reads = std::make_shared<int>(0);
    const CleanupAuditStore failing(store.fileURL(), [reads, url = store.fileURL()] {
        if (++*reads <= 2) {
            throw FileError(ENOSPC, url);
        }
        return Date::now();
    });
    CleanupAuditRecorder recorder(failing, defaults, fileManager);
    const auto record = [&](double time) {
        recorder.recordAudit(entryAt(time));
        ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
    };
    record(1);
    record(2);
    EXPECT_THAT(timesOf(store.loadEntries()), ::testing::IsEmpty());
    record(3);
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(3, 2, 1));
    EXPECT_EQ(recorder.auditEntries(), store.loadEntries());
}

// So do the runs that a killed process left, recovered at the launch: the first fails, the second waits.
TEST_F(CleanupAuditRecorderTest, ARecoveredRunThatWaitsHoldsBackTheLaterOnes) {
    home.write("data/log.json", "not a log");
    for (const double at : {1, 2}) {
        const CleanupRunJournal journal(
            store.fileURL(), CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, {},
                                                         CleanupAuditSource::cleanupDashboard, Date{at}));
    }
    auto reads = std::make_shared<int>(0);
    const CleanupAuditStore failing(store.fileURL(), [reads, url = store.fileURL()] {
        if (++*reads <= 1) {
            throw FileError(ENOSPC, url);
        }
        return Date::now();
    });
    CleanupAuditRecorder recorder(failing, defaults, fileManager);
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    EXPECT_THAT(timesOf(store.loadEntries()), ::testing::IsEmpty());
    recorder.recordAudit(entryAt(3));
    ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(3, 2, 1));
}

// The run's own cleanup writes the journal whole; here only the file that a killed process leaves is made.
TEST_F(CleanupAuditRecorderTest, RecordsEachRunThatAKilledProcessLeftOnceAndSetsAsideWhatItCannotRead) {
    const auto item = [&](const char* name, std::int64_t size) {
        return CleanedItem{.candidate = CleanupCandidate::make({.url = home.url(name), .sizeBytes = size}),
                           .destinationURL = home.url(std::string("Trash/files/") + name)};
    };
    const auto requested = [&](double time) {
        return CleanupAuditEntry::forClean(
            {}, CleaningMode::moveToTrash,
            {item("a", 1).candidate, item("b", 2).candidate, item("c", 4).candidate},
            CleanupAuditSource::macInsights, Date{time});
    };
    const CleanupAuditEntry killed = requested(1);
    const CleanupAuditEntry saved = requested(2);
    {
        CleanupRunJournal journal(store.fileURL(), killed);
        journal.add(item("a", 1));
        journal.add(item("b", 2));
        CleanupRunJournal{store.fileURL(), saved}.add(item("a", 1));
    }
    store.append(saved);
    std::ofstream(CleanupRunJournal::fileURL(store.fileURL(), killed.id).path(), std::ios::app)
        << R"({"candidate": {"url": "file:///cut)";
    const FileURL unreadable = CleanupRunJournal::fileURL(store.fileURL(), Uuid::random());
    home.write("data/" + unreadable.lastPathComponent(), "[Trash Info]\n");

    // Killed while it wrote its first line: nothing moved.
    home.write("data/" + CleanupRunJournal::fileURL(store.fileURL(), Uuid::random()).lastPathComponent(),
               R"({"id": "cut)");

    const CleanupAuditRecorder recorder(store, defaults, fileManager);
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    const auto entries = store.loadEntries();
    ASSERT_EQ(entries.size(), 2);
    // It was cut short after the other one ended, whatever their times say.
    EXPECT_EQ(entries[1].id, saved.id);
    EXPECT_EQ(entries[1].succeededItemCount, 0);
    EXPECT_EQ(entries[0].id, killed.id);
    EXPECT_THAT((std::array{entries[0].requestedItemCount, entries[0].succeededItemCount,
                            entries[0].failedItemCount, entries[0].affectedBytes}),
                ElementsAre(3, 2, 0, 3));
    EXPECT_TRUE(entries[0].wasCancelled);
    EXPECT_EQ(entries[0].cleanedItems.size(), 2);
    EXPECT_EQ(CleanupAuditChainReport::verify(entries).status, CleanupAuditChainStatus::intact);
    const auto names = home.names("data");
    ASSERT_THAT(names, ElementsAre("log.json", StartsWith(unreadable.lastPathComponent() + ".undecodable-")));
    EXPECT_EQ(home.read("data/" + names[1]), "[Trash Info]\n");
    EXPECT_THAT(recorder.recoveryNotice().value_or("").toStdString(),
                AllOf(HasSubstr("could not be read"), HasSubstr(names[1])));

    // Set aside, it is not read again as a run, but it is told of as long as it lies there.
    const CleanupAuditRecorder next(store, defaults, fileManager);
    ASSERT_TRUE(eventually([&] { return next.isAuditLogLoaded(); }));
    EXPECT_THAT(next.recoveryNotice().value_or("").toStdString(),
                AllOf(HasSubstr("could not be read"), HasSubstr(names[1])));
    EXPECT_EQ(home.names("data"), names);
}

// A launch that cannot save what a killed process left says so, in each language, lists the run and keeps its
// journal; the next entry saved goes in after it, whatever their clocks say.
TEST_F(CleanupAuditRecorderTest, SaysWhenARecoveredRunCannotBeSavedAndSavesItAheadOfTheNextEntry) {
    store.append(entryAt(1));
    const auto killed = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, {},
                                                    CleanupAuditSource::cleanupDashboard, Date{50});
    { const CleanupRunJournal journal(store.fileURL(), killed); }
    const std::string journal =
        "data/" + CleanupRunJournal::fileURL(store.fileURL(), killed.id).lastPathComponent();
    // The log is written beside itself first; a folder in that place keeps every save out.
    home.folder("data/.log.json.tmp/in-the-way");
    const auto launch = [&] {
        auto recorder = std::make_unique<CleanupAuditRecorder>(store, defaults, fileManager);
        EXPECT_TRUE(eventually([&] { return recorder->isAuditLogLoaded(); }));
        return recorder;
    };
    for (const AppLanguage language : allCases<AppLanguage>()) {
        SCOPED_TRACE(rawValue(language));
        defaults.set(languageStorageKey, rawValue(language));
        const auto recorder = launch();
        const std::string notice = recorder->recoveryNotice().value_or("").toStdString();
        EXPECT_THAT(notice, HasSubstr(store.fileURL().text()));
        EXPECT_EQ(
            notice.starts_with("An interrupted cleanup could not be saved to the cleanup history yet. Its "
                               "record is kept"),
            language == AppLanguage::english)
            << notice;
        EXPECT_THAT(timesOf(recorder->auditEntries()), ElementsAre(50, 1));
        EXPECT_TRUE(home.exists(journal));
    }
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(1));

    const auto recorder = launch();
    home.remove("data/.log.json.tmp");
    // Under a clock that stepped back.
    recorder->recordAudit(entryAt(10));
    ASSERT_TRUE(eventually([&] { return !recorder->hasPendingWrites(); }));
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(10, 50, 1));
    EXPECT_EQ(recorder->auditEntries(), store.loadEntries());
    EXPECT_FALSE(home.exists(journal));
    EXPECT_EQ(CleanupAuditChainReport::verify(store.loadEntries()).status, CleanupAuditChainStatus::intact);
}

// A recovered run that can never fit the log waits alone: it holds back no run that began after it.
TEST_F(CleanupAuditRecorderTest, ARecoveredRunTooLargeForTheLogHoldsBackNoLaterOne) {
    home.folder("data");
    // An entry keeps five reasons of its failures; five this long take more room than the whole log has.
    const auto killed = [&](double at, std::size_t reasonBytes) {
        const auto entry = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, {},
                                                       CleanupAuditSource::cleanupDashboard, Date{at});
        CleanupRunJournal journal(store.fileURL(), entry);
        for (int index = 0; index < 5; ++index) {
            const auto candidate =
                CleanupCandidate::make({.url = home.url(".cache/" + std::to_string(index)), .sizeBytes = 1});
            journal.add(FailedCleanItem{.candidate = candidate,
                                        .reason = std::string(reasonBytes, 'r') + std::to_string(index)});
        }
        return CleanupRunJournal::fileURL(store.fileURL(), entry.id);
    };
    const FileURL tooLarge = killed(50, CleanupAuditStore::maximumFileBytes / 4);
    killed(60, 10);
    CleanupAuditRecorder recorder(store, defaults, fileManager);
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(60));
    EXPECT_THAT(timesOf(recorder.auditEntries()), ElementsAre(50, 60));
    EXPECT_TRUE(fileManager->status(tooLarge));
}

// A run that could not write the data folder kept its entry and its journal in the fallback.
TEST_F(CleanupAuditRecorderTest, RecordsWhatAnEarlierRunLeftInTheFallback) {
    HomeLayout layout = home.layout();
    layout.temporaryFolder = home.folder("tmp");
    ASSERT_TRUE(privateTemporaryFolder(layout));
    const FileURL fallback = CleanupAuditStore::fallbackFileURL(layout);
    createDirectories(fallback.parent(), FileAccess::ownerOnly);
    const CleanupAuditStore main = CleanupAuditStore::atDefaultLocation(layout);
    ASSERT_EQ(main.otherFallbackFileURL(), fallback);
    main.append(entryAt(1));
    CleanupAuditStore(fallback).append(entryAt(2));
    const auto killed = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, {},
                                                    CleanupAuditSource::cleanupDashboard, Date{3});
    const CleanupRunJournal journal(fallback, killed);

    const CleanupAuditRecorder recorder(main, defaults, std::make_shared<const FileManager>(layout));
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    EXPECT_THAT(timesOf(main.loadEntries()), ElementsAre(3, 2, 1));
    EXPECT_EQ(CleanupAuditChainReport::verify(main.loadEntries()).status, CleanupAuditChainStatus::intact);
    EXPECT_THAT(home.names("tmp/korvane-" + std::to_string(layout.userId) + "/" +
                           fallback.parent().lastPathComponent()),
                ::testing::IsEmpty());
}

// A run begun while the launch still records what killed runs left is not one of them: taken for one, it was
// recorded twice, once with nothing done, and its journal was gone before it ended.
TEST_F(CleanupAuditRecorderTest, ARunBegunDuringTheLaunchIsNotTakenForAKilledOne) {
    // A long log keeps the launch busy for a while.
    for (int time = 1; time <= 100; ++time) {
        store.append(entryAt(time));
    }
    CleanupAuditRecorder recorder(store, defaults, fileManager);
    const CleanupAuditEntry running = entryAt(101);
    const CleanupRunJournal journal(recorder.journalPlace().ready(), running);
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    EXPECT_EQ(store.loadEntries().size(), 100);
    EXPECT_TRUE(
        home.exists("data/" + CleanupRunJournal::fileURL(store.fileURL(), running.id).lastPathComponent()));
}

namespace {

CleanupAuditEntry journaledRun(const FileURL& log, CleanupAuditOperation operation, bool finished,
                               double at) {
    const auto entry =
        operation == CleanupAuditOperation::restore
            ? CleanupAuditEntry::forRestore({}, {}, CleanupAuditSource::cleanupDashboard, Date{at})
            : CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, {},
                                          CleanupAuditSource::cleanupDashboard, Date{at});
    CleanupRunJournal journal(log, entry);
    if (finished) {
        journal.end(false);
    }
    return entry;
}

} // namespace

// The runs that wait to be saved at a launch are told as they were: cleanups or restores, finished or cut
// short, one or many, in each language.
TEST_F(CleanupAuditRecorderTest, TellsEachWaitingRunAsItWasInEachLanguage) {
    using Operation = CleanupAuditOperation;
    struct Runs {
        int finishedCleanups = 0;
        int interruptedCleanups = 0;
        int finishedRestores = 0;
        int interruptedRestores = 0;
        const char* english;
    };
    const std::vector<Runs> cases{
        {.finishedCleanups = 1,
         .english = "A finished cleanup could not be saved to the cleanup history yet. Its record is kept"},
        {.interruptedCleanups = 1,
         .english =
             "An interrupted cleanup could not be saved to the cleanup history yet. Its record is kept"},
        {.finishedCleanups = 2,
         .english =
             "2 finished cleanups could not be saved to the cleanup history yet. Their records are kept"},
        {.interruptedCleanups = 2,
         .english =
             "2 interrupted cleanups could not be saved to the cleanup history yet. Their records are kept"},
        {.finishedCleanups = 5,
         .english =
             "5 finished cleanups could not be saved to the cleanup history yet. Their records are kept"},
        {.interruptedCleanups = 5,
         .english =
             "5 interrupted cleanups could not be saved to the cleanup history yet. Their records are kept"},
        {.finishedRestores = 1,
         .english = "A finished restore could not be saved to the cleanup history yet. Its record is kept"},
        {.interruptedRestores = 2,
         .english =
             "2 interrupted restores could not be saved to the cleanup history yet. Their records are kept"},
        {.finishedCleanups = 2,
         .interruptedCleanups = 1,
         .finishedRestores = 1,
         .interruptedRestores = 1,
         .english =
             "2 finished cleanups could not be saved to the cleanup history yet. An interrupted cleanup "
             "could not be saved to the cleanup history yet. A finished restore could not be saved to "
             "the cleanup history yet. An interrupted restore could not be saved to the cleanup history "
             "yet. Their records are kept"},
    };
    // Two finished cleanups, as a history that could not be written leaves them, in full.
    const std::map<AppLanguage, std::string> twoFinished{
        {AppLanguage::korean,
         "끝난 정리 2건을 아직 정리 기록에 저장하지 못했습니다. 그 기록은 모두 남아 있고"},
        {AppLanguage::english, cases[2].english},
        {AppLanguage::japanese,
         "完了したクリーンアップ2件をまだクリーンアップ履歴に保存できていません。それらの記録は"},
        {AppLanguage::simplifiedChinese, "尚未能将 2 次已完成的清理保存到清理历史记录中。这些记录已保留"},
        {AppLanguage::traditionalChinese, "尚未能將 2 次已完成的清理儲存到清理歷史記錄中。這些記錄已保留"},
        {AppLanguage::spanish,
         "Aún no se pudieron guardar 2 limpiezas terminadas en el historial de limpieza. "
         "Sus registros se conservan"},
        {AppLanguage::french,
         "2 nettoyages terminés n’ont pas encore pu être enregistrés dans l’historique de "
         "nettoyage. Leurs enregistrements sont conservés"},
        {AppLanguage::german, "2 abgeschlossene Bereinigungen konnten noch nicht im Bereinigungsverlauf "
                              "gespeichert werden. Ihre Aufzeichnungen bleiben erhalten"},
    };
    // Every save is kept out; each launch leaves the journals as they are.
    home.folder("data/.log.json.tmp/in-the-way");
    std::map<AppLanguage, std::set<std::string>> told;
    double at = 1;
    for (const Runs& runs : cases) {
        SCOPED_TRACE(runs.english);
        for (const std::string& name : home.names("data")) {
            if (name != ".log.json.tmp") {
                home.remove("data/" + name);
            }
        }
        for (const auto& [operation, finished, count] :
             {std::tuple{Operation::clean, true, runs.finishedCleanups},
              std::tuple{Operation::clean, false, runs.interruptedCleanups},
              std::tuple{Operation::restore, true, runs.finishedRestores},
              std::tuple{Operation::restore, false, runs.interruptedRestores}}) {
            for (int index = 0; index < count; ++index) {
                journaledRun(store.fileURL(), operation, finished, at++);
            }
        }
        for (const AppLanguage language : allCases<AppLanguage>()) {
            SCOPED_TRACE(rawValue(language));
            defaults.set(languageStorageKey, rawValue(language));
            const CleanupAuditRecorder recorder(store, defaults, fileManager);
            ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
            const std::string notice = recorder.recoveryNotice().value_or("").toStdString();
            EXPECT_THAT(notice, ::testing::EndsWith(store.fileURL().text()));
            EXPECT_EQ(notice.starts_with(runs.english), language == AppLanguage::english) << notice;
            if (&runs == &cases[2]) {
                EXPECT_THAT(notice, StartsWith(twoFinished.at(language)));
            }
            // Each case reads differently from every other in the language.
            EXPECT_TRUE(told[language].insert(notice).second) << notice;
        }
    }
}

// The launch's answer reads why the waiting runs could not be saved while the launch's thread may still be
// letting go of what it loaded. A reason that shared its text with that thread's copy of the error would be
// freed there after it was read here, with nothing between the two that ThreadSanitizer sees. A full log of
// long entries keeps that thread busy after the hand-off; a hundred waiting runs keep those entries out of
// the answer, which the event loop takes up at once. The process's first answer is slow for its own reasons,
// so a launch on an empty log comes first.
TEST_F(CleanupAuditRecorderTest, ReadsWhyRunsWaitWhileTheLaunchLetsGoOfALongLog) {
    for (int run = 0; run < CleanupAuditStore::defaultEntryLimit; ++run) {
        journaledRun(store.fileURL(), CleanupAuditOperation::clean, false, 1000 + run);
    }
    const auto keepSavesOut = [&] { home.folder("data/.log.json.tmp/in-the-way"); };
    keepSavesOut();
    defaults.set(languageStorageKey, rawValue(AppLanguage::english));
    const auto launch = [&] {
        const CleanupAuditRecorder recorder(store, defaults, fileManager);
        QSignalSpy told(&recorder, &CleanupAuditRecorder::recoveryNoticeChanged);
        ASSERT_TRUE(told.wait(60'000));
        EXPECT_THAT(
            recorder.recoveryNotice().value_or("").toStdString(),
            AllOf(StartsWith("100 interrupted cleanups could not be saved to the cleanup history yet."),
                  ::testing::EndsWith(store.fileURL().text())));
    };
    launch();

    std::vector<CleanupAuditEntry> longEntries;
    for (int time = 1; time <= CleanupAuditStore::defaultEntryLimit; ++time) {
        CleanupAuditEntry entry = entryAt(time);
        // Items enough that a hundred entries nearly fill the log, with room for a longer home.
        for (int index = 0; index < 14; ++index) {
            const std::string name = std::to_string(time) + '-' + std::to_string(index);
            entry.cleanedItems.push_back(
                {.candidate = CleanupCandidate::make({.url = home.url(".cache/" + name), .sizeBytes = 1}),
                 .destinationURL = home.url("Trash/files/" + name),
                 .restoreSourceRootURL = home.url("Trash/files")});
        }
        longEntries.insert(longEntries.begin(), entry);
    }
    home.remove("data/.log.json.tmp");
    store.save(longEntries);
    ASSERT_EQ(store.loadEntries().size(), longEntries.size());
    keepSavesOut();
    launch();
    launch();
}

// A save that waits for another process's lock lets go once the program quits; the run's journal stays, and
// the next launch records the run once.
TEST_F(CleanupAuditRecorderTest, AQuitLetsGoOfASaveThatWaitsForAnotherProcess) {
    store.append(entryAt(1));
    const CleanupAuditEntry run = journaledRun(store.fileURL(), CleanupAuditOperation::clean, true, 2);
    const FileURL journal = CleanupRunJournal::fileURL(store.fileURL(), run.id);
    {
        const LockHolder holder(store.fileURL().parent());
        CleanupAuditRecorder recorder(store, defaults, fileManager);
        recorder.recordAudit(run);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(recorder.hasPendingWrites());
        const auto asked = std::chrono::steady_clock::now();
        recorder.stopWaitingForOtherProcesses();
        ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(2500));
        EXPECT_TRUE(recorder.isUnsaved(run.id));
        EXPECT_TRUE(fileManager->status(journal));
    }
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(1));
    for (int launch = 0; launch < 2; ++launch) {
        const CleanupAuditRecorder recorder(store, defaults, fileManager);
        ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
        EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(2, 1));
        EXPECT_FALSE(fileManager->status(journal));
    }
    EXPECT_EQ(CleanupAuditChainReport::verify(store.loadEntries()).status, CleanupAuditChainStatus::intact);
}

} // namespace korvane::testing

namespace korvane::testing {

// The log breaks while the window runs: the next save keeps it aside, says where, and so does every
// later launch for as long as it lies there.
TEST_F(CleanupAuditRecorderTest, SaysWhereASaveKeptAsideTheLogThatBrokeMeanwhile) {
    const std::vector<std::pair<const char*, std::function<void()>>> breaks{
        {"cut to half", [&] { home.write("data/log.json", "[{\"id\": "); }},
        {"padded past the cap",
         [&] { home.write("data/log.json", std::string(CleanupAuditStore::maximumFileBytes + 1, ' ')); }},
        {"a folder",
         [&] {
             home.remove("data/log.json");
             home.folder("data/log.json");
         }},
        {"a link to /dev/null",
         [&] {
             home.remove("data/log.json");
             ASSERT_EQ(symlink("/dev/null", store.fileURL().path().c_str()), 0);
         }},
    };
    for (const auto& [name, breakLog] : breaks) {
        SCOPED_TRACE(name);
        home.remove("data");
        store.append(entryAt(1));
        {
            CleanupAuditRecorder recorder(store, defaults, fileManager);
            std::vector<std::pair<CleanupAuditSource, std::string>> told;
            QObject::connect(&recorder, &CleanupAuditRecorder::savedAfterKeepingAside,
                             [&](CleanupAuditSource source, const QString& message) {
                                 told.emplace_back(source, message.toStdString());
                             });
            ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
            EXPECT_TRUE(recorder.keptAsideAuditLogs().empty());
            breakLog();
            recorder.recordAudit(
                {.id = Uuid::random(), .occurredAt = {2}, .source = CleanupAuditSource::macInsights});
            ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
            ASSERT_EQ(recorder.keptAsideAuditLogs().size(), 1U);
            const std::string aside = recorder.keptAsideAuditLogs()[0].text();
            EXPECT_THAT(aside, StartsWith(store.fileURL().text() + '.'));
            ASSERT_EQ(told.size(), 1U);
            EXPECT_EQ(told[0].first, CleanupAuditSource::macInsights);
            EXPECT_THAT(told[0].second, AllOf(StartsWith("This operation was saved in a new cleanup history"),
                                              HasSubstr(aside)));
            EXPECT_THAT(timesOf(recorder.auditEntries()), ElementsAre(2));
        }
        const CleanupAuditRecorder relaunched(store, defaults, fileManager);
        ASSERT_TRUE(eventually([&] { return relaunched.isAuditLogLoaded(); }));
        EXPECT_EQ(relaunched.keptAsideAuditLogs().size(), 1U);
    }
}

// Only an entry that can never fit lets a later one go ahead of it.
TEST_F(CleanupAuditRecorderTest, AnEntryTooLargeForTheLogHoldsBackNoLaterOne) {
    CleanupAuditRecorder recorder(store, defaults, fileManager);
    const QSignalSpy failures(&recorder, &CleanupAuditRecorder::saveFailed);
    CleanupAuditEntry tooLarge = entryAt(1);
    for (int index = 0; index < 5; ++index) {
        tooLarge.failureReasons.push_back(std::string(CleanupAuditStore::maximumFileBytes / 4, 'r') +
                                          std::to_string(index));
    }
    tooLarge.failedItemCount = 5;
    recorder.recordAudit(tooLarge);
    recorder.recordAudit(entryAt(2));
    ASSERT_TRUE(eventually([&] { return !recorder.hasPendingWrites(); }));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_THAT(timesOf(store.loadEntries()), ElementsAre(2));
    EXPECT_TRUE(recorder.isUnsaved(tooLarge.id));
}

} // namespace korvane::testing
