#include "AuditFixtures.h"
#include "Host/FileManager.h"
#include "Support/Privileges.h"

#include <sys/stat.h>

namespace korvane::testing::audit {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(CleanupAuditStore, CreatesAPrivateLogThatReadsBackExactly) {
    const TemporaryHome home;
    const CleanupAuditStore store(CleanupAuditStore::defaultFileURL(home.layout()));
    EXPECT_EQ(store.fileURL(), home.url(".local/share/Korvane/cleanup-audit-log.json"));
    EXPECT_THAT(store.loadEntries(), IsEmpty());
    EXPECT_THAT(home.names(""), IsEmpty());

    const FileManager files(home.layout());
    auto entry = entryAt(769161789.1234567);
    entry.cleanedItems = {trashedItem("a b%\xFF\n\":\\", 1)};
    entry.cleanedItems[0].restoreSourceIdentity = FileResourceIdentity::capture(home.url(), files);
    const auto result = store.append(entry);

    EXPECT_FALSE(result.saveError);
    EXPECT_THAT(result.entries, ElementsAre(entry.linked({})));
    EXPECT_EQ(store.loadEntries(), result.entries);
    EXPECT_THAT(home.names(".local/share/Korvane"), ElementsAre("cleanup-audit-log.json"));
    EXPECT_EQ(files.status(store.fileURL())->permissions, 0600U);
    EXPECT_EQ(files.status(store.fileURL().parent())->permissions, 0700U);
}

TEST(CleanupAuditStore, FallsBackOnlyToASafeTemporaryFolder) {
    const TemporaryHome home;
    home.file(".local");
    HomeLayout layout = home.layout();
    layout.temporaryFolder = home.folder("../tmp");
    const FileURL own = layout.temporaryFolder.appending("korvane-" + std::to_string(layout.userId));
    EXPECT_EQ(CleanupAuditStore::defaultFileURL(layout), own.appending("Korvane/cleanup-audit-log.json"));

    chmod(own.path().c_str(), 0777);
    const CleanupAuditStore store(CleanupAuditStore::defaultFileURL(layout));
    const auto result = store.append(entryAt(1));
    EXPECT_THAT(timesOf(result.entries), ElementsAre(1));
    ASSERT_TRUE(result.saveError);
    EXPECT_EQ(result.saveError->url(), home.url(".local"));
}

TEST(CleanupAuditStore, AnAppendKeepsTheNewest) {
    const Log log;
    log.store.save(chainOf(3));
    const Entries kept = log.store.append(entryAt(4), 3).entries;
    EXPECT_THAT(timesOf(kept), ElementsAre(4, 3, 2));
    EXPECT_EQ(CleanupAuditChainReport::verify(kept), intact(3));
    EXPECT_EQ(log.entries(), kept);

    EXPECT_THAT(log.store.append(entryAt(5), 0).entries, IsEmpty());
    EXPECT_EQ(log.bytes(), "[]");
}

// A run comes after every entry in the log, whatever the clock said then or says now, and keeps its own time.
// A full log gives up its oldest entries by place.
TEST(CleanupAuditStore, ARunIsRecordedFirstWhateverTheClockSaid) {
    const double day = 86'400;
    const double twoYears = 2 * 365 * day;
    struct Case {
        const char* name;
        std::size_t logSize;
        /// The runs' times, oldest first, after a log whose entries are at its size down to 1.
        std::vector<double> runs;
    };
    const Case cases[] = {
        {"later", 3, {4}},
        {"same instant", 3, {3}},
        {"2 s back", 3, {1}},
        {"an hour back", 3, {3 - 3'600}},
        {"a day back", 3, {3 - day}},
        {"three days back", 3, {3 - 3 * day}},
        {"two years ahead, then right", 3, {twoYears, 4, 5}},
        {"into an empty log, a day back", 0, {-day, -day + 1}},
        {"into a full log, three days behind its oldest", 100, {1 - 3 * day}},
        {"into a full log, two years ahead, then right", 100, {twoYears, 101, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Log log;
        if (c.logSize > 0) {
            log.store.save(chainOf(static_cast<int>(c.logSize)));
        }
        Entries expected = c.logSize > 0 ? log.entries() : Entries();
        Entries kept;
        for (const double time : c.runs) {
            const auto run = entryAt(time);
            kept = log.store.append(run).entries;
            expected.insert(expected.begin(), run);
        }
        expected.resize(std::min<std::size_t>(expected.size(), CleanupAuditStore::defaultEntryLimit));
        EXPECT_THAT(timesOf(kept), ElementsAreArray(timesOf(expected)));
        EXPECT_EQ(kept.front().id, expected.front().id);
        EXPECT_EQ(CleanupAuditChainReport::verify(kept), intact(static_cast<std::int64_t>(kept.size())));
        EXPECT_EQ(log.entries(), kept);
        EXPECT_EQ(log.store.loadEntries(), kept);
    }
}

// The file's order is the log's, whatever the times say: an earlier version wrote it sorted by time, and a
// clock that was wrong then left it so.
TEST(CleanupAuditStore, ALoadNormalizesTheFileAndKeepsAtLeastAHundred) {
    const Log log;
    Entries entries = chainOf(120);
    std::swap(entries[0], entries[1]);
    entries = CleanupAuditEntry::rechained(std::move(entries));
    const std::string compact = Json(entries).dump();
    log.write(compact);
    EXPECT_THAT(log.store.loadEntries(0), IsEmpty());
    EXPECT_EQ(log.bytes(), compact);

    EXPECT_EQ(log.store.loadEntries(150), entries);
    EXPECT_THAT(timesOf(log.store.loadEntries(2)), ElementsAre(119, 120));
    entries.resize(100);
    EXPECT_EQ(log.bytes(), Json(entries).dump(2));
    EXPECT_THAT(log.otherNames(), IsEmpty());
}

TEST(CleanupAuditStore, SanitizesWithOneMemoBeforeItLinks) {
    const auto raw = [](double time, std::vector<std::string> reasons) {
        auto entry = entryAt(time);
        entry.mode = CleaningMode::deletePermanently;
        entry.samplePaths = {"/secret"};
        entry.failureReasons = std::move(reasons);
        return entry;
    };
    const Log log;
    log.store.save({raw(2, {"/secret/a"}), raw(1, {"/secret/b", "/secret/a"})});
    EXPECT_THAT(log.entries().at(1).failureReasons,
                ElementsAre("<text:audit-failure-reason-2>", "<text:audit-failure-reason-1>"));
    log.store.append(raw(3, {"/secret/c"}));
    EXPECT_EQ(CleanupAuditChainReport::verify(log.entries()), intact(3));
    EXPECT_EQ(log.bytes().find("secret"), std::string::npos);
}

TEST(CleanupAuditStore, DropsTheOldestToFitButNotForAnEntryThatNeverCan) {
    const auto sized = [](double time, std::size_t size) {
        auto entry = entryAt(time);
        entry.cleanedItems[0].candidate.displayName.assign(size, 'x');
        return entry;
    };
    constexpr std::size_t cap = CleanupAuditStore::maximumFileBytes;
    const Log log;
    log.store.save({sized(2, 1), sized(1, 1)});
    const std::size_t exactFit = cap - log.bytes().size() + 1;

    const auto result = log.store.append(sized(3, exactFit - 100));
    EXPECT_THAT(timesOf(result.entries), ElementsAre(3, 2));
    EXPECT_EQ(log.entries(), result.entries);

    log.store.save({sized(2, exactFit + 1), sized(1, 1)});
    EXPECT_THAT(timesOf(log.entries()), ElementsAre(2));
    log.store.save({sized(2, exactFit), sized(1, 1)});
    EXPECT_EQ(log.bytes().size(), cap);

    EXPECT_TRUE(log.store.append(sized(3, cap)).saveError);
    EXPECT_THAT(timesOf(log.store.loadEntries()), ElementsAre(2, 1));
}

TEST(CleanupAuditStore, SaysSoWhenTheDiskIsFullAndLeavesTheLogInPlace) {
    const Log log;
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.tmpfs(log.home.folder("data"), "size=64k");
    const std::string damaged = Json::array({Json(entryAt(1)), 42}).dump();
    log.write(damaged);
    ASSERT_THROW(log.home.file("data/filler", 1 << 20), FileError);

    const auto result = log.store.append(entryAt(2));
    EXPECT_THAT(timesOf(result.entries), ElementsAre(2, 1));
    ASSERT_TRUE(result.saveError);
    EXPECT_TRUE(result.saveError->is(std::errc::no_space_on_device));
    EXPECT_THAT(timesOf(log.store.loadEntries()), ElementsAre(1));
    EXPECT_THROW(log.store.save(chainOf(1)), FileError);
    EXPECT_EQ(log.bytes(), damaged);
    EXPECT_THAT(log.otherNames(), ElementsAre("filler"));
}

TEST(CleanupAuditStore, ReadsButNeverWritesWithoutTheLock) {
    const Log log;
    log.store.save(chainOf(1));
    const UnprivilegedUser user(log.home);
    chmod(log.home.url("data").path().c_str(), 0300);

    const auto result = log.store.append(entryAt(2));
    EXPECT_THAT(timesOf(result.entries), ElementsAre(2, 1));
    EXPECT_TRUE(result.saveError);
    EXPECT_THAT(timesOf(log.store.loadEntries()), ElementsAre(1));
}

} // namespace
} // namespace korvane::testing::audit
