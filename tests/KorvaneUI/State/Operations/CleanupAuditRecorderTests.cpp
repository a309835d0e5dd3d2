#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QSignalSpy>

#include <fstream>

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

using ::testing::ElementsAre;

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

// The run's own cleanup writes the journal whole; here only the file that a killed process leaves is made.
TEST_F(CleanupAuditRecorderTest, RecordsEachRunThatAKilledProcessLeftOnceAndLeavesWhatItCannotRead) {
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

    const CleanupAuditRecorder recorder(store, defaults, fileManager);
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    const auto entries = store.loadEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id, saved.id);
    EXPECT_EQ(entries[0].succeededItemCount, 0);
    EXPECT_EQ(entries[1].id, killed.id);
    EXPECT_THAT((std::array{entries[1].requestedItemCount, entries[1].succeededItemCount,
                            entries[1].failedItemCount, entries[1].affectedBytes}),
                ElementsAre(3, 2, 0, 3));
    EXPECT_TRUE(entries[1].wasCancelled);
    EXPECT_EQ(entries[1].cleanedItems.size(), 2);
    EXPECT_EQ(CleanupAuditChainReport::verify(entries).status, CleanupAuditChainStatus::intact);
    EXPECT_THAT(home.names("data"), ElementsAre("log.json", unreadable.lastPathComponent()));
}

} // namespace korvane::testing
