#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QSignalSpy>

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
};

TEST_F(CleanupAuditRecorderTest, ListsEntriesAtOnceAndNeverLosesOneWhileTheStoreAnswers) {
    store.append(entryAt(1));
    CleanupAuditRecorder recorder(store, defaults);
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
        CleanupAuditRecorder recorder(store, defaults);
        for (int time = 1; time <= 101; ++time) {
            recorder.recordAudit(entryAt(time));
        }
        EXPECT_EQ(timesOf(recorder.auditEntries()).back(), 2);
    }
    EXPECT_EQ(timesOf(store.loadEntries()).front(), 101);
}

TEST_F(CleanupAuditRecorderTest, ReportsWhatItCouldNotSaveKeepsItListedAndSavesItLater) {
    home.file("data");
    CleanupAuditRecorder recorder(store, defaults);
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

} // namespace korvane::testing
