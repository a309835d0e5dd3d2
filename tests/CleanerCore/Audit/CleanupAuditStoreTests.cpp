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
    EXPECT_EQ(log.store.append(entryAt(0), 3).entries, kept);
    EXPECT_EQ(log.entries(), kept);

    EXPECT_THAT(log.store.append(entryAt(5), 0).entries, IsEmpty());
    EXPECT_EQ(log.bytes(), "[]");
}

// A run comes after every entry in the log. A clock that stepped back by up to a day cannot put it lower; one
// that was a year ahead when it wrote the newest entry does not hold every later run to that time.
TEST(CleanupAuditStore, ARunIsRecordedAfterTheNewestEntryWhereTheClockSteppedBack) {
    const double year = 86'400.0 * 365;
    struct Case {
        double newest;
        double run;
        /// Where the run is listed.
        std::ptrdiff_t place;
        std::vector<double> times;
    };
    const Case cases[] = {
        {3, 4, 0, {4, 3, 2, 1}},
        {3, 3, 0, {3 + 0.001, 3, 2, 1}},
        {3'603, 3, 0, {3'603 + 0.001, 3'603, 2, 1}},
        {year, 3, 1, {year, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newest - c.run);
        const Log log;
        Entries entries = chainOf(2);
        entries.insert(entries.begin(), entryAt(c.newest));
        log.store.save(entries);
        const auto run = entryAt(c.run);
        const Entries kept = log.store.record(run).entries;
        EXPECT_THAT(timesOf(kept), ElementsAreArray(c.times));
        EXPECT_EQ(std::ranges::find(kept, run.id, &CleanupAuditEntry::id) - kept.begin(), c.place);
        EXPECT_EQ(CleanupAuditChainReport::verify(kept), intact(4));
        EXPECT_EQ(log.entries(), kept);
    }
    // An append still puts an entry where its time says.
    const Log log;
    log.store.save(chainOf(3));
    EXPECT_THAT(timesOf(log.store.append(entryAt(1.5)).entries), ElementsAre(3, 2, 1.5, 1));
}

TEST(CleanupAuditStore, ALoadNormalizesTheFileAndKeepsAtLeastAHundred) {
    const Log log;
    Entries entries = chainOf(120);
    const std::string reversed = Json(Entries(entries.rbegin(), entries.rend())).dump();
    log.write(reversed);
    EXPECT_THAT(log.store.loadEntries(0), IsEmpty());
    EXPECT_EQ(log.bytes(), reversed);

    EXPECT_EQ(log.store.loadEntries(150), entries);
    EXPECT_THAT(timesOf(log.store.loadEntries(2)), ElementsAre(120, 119));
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
    log.store.save({raw(1, {"/secret/b", "/secret/a"}), raw(2, {"/secret/a"})});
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
    log.store.save({sized(1, 1), sized(2, 1)});
    const std::size_t exactFit = cap - log.bytes().size() + 1;

    const auto result = log.store.append(sized(3, exactFit - 100));
    EXPECT_THAT(timesOf(result.entries), ElementsAre(3, 2));
    EXPECT_EQ(log.entries(), result.entries);

    log.store.save({sized(1, 1), sized(2, exactFit + 1)});
    EXPECT_THAT(timesOf(log.entries()), ElementsAre(2));
    log.store.save({sized(1, 1), sized(2, exactFit)});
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
