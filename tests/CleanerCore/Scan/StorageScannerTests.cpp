#include "CleanerCore/Scan/StorageScanner.h"
#include "Support/Privileges.h"

#include <gmock/gmock.h>

#include <set>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class StorageScannerTest : public ::testing::Test {
protected:
    ScanLocation location(const char* root, double minimumAge = 0) const {
        return ScanLocation::make({.rootURL = home.url(root), .minimumModificationAge = minimumAge});
    }

    ScanReport scan(const std::vector<ScanLocation>& locations,
                    const ScanProgressCallback& progress = {}) const {
        const auto clock = [this] { return now + 7; };
        return StorageScanner(files, configuration, executor, clock)
            .scan(locations, now, progress, stop.get_token());
    }

    /// A line for each candidate and each skipped item, with paths relative to the home.
    std::vector<std::string> lines(const ScanReport& report) const {
        std::vector<std::string> result;
        for (const auto& candidate : report.candidates) {
            result.push_back(candidate.url.relativePath(home.url()) + " = " +
                             std::to_string(candidate.sizeBytes));
        }
        for (auto [url, reason] : report.skippedItems) {
            if (const auto found = reason.find(home.url().text()); found != std::string::npos) {
                reason.replace(found, home.url().text().size(), "~");
            }
            result.push_back(url.relativePath(home.url()) + ": " + reason);
        }
        return result;
    }

    TemporaryHome home;
    FileManager files{home.layout()};
    StorageScanner::Configuration configuration;
    Executor* executor = nullptr;
    Date now = Date::now();
    std::stop_source stop;
};

TEST_F(StorageScannerTest, OffersOldItemsAndSaysWhyItSkipsTheRest) {
    home.file("c/old/a", 4096);
    home.file("c/old/sub/b", 8192);
    home.link("c/old/link", home.file("outside", 65536));
    home.link("c/link", home.url("c/old"));
    home.folder("c/empty/inner");
    home.file("c/vm/deep/disk.img");
    home.file("c/keys.kdbx");
    home.file("c/busy/sub/a");
    home.makeOld();
    home.setModified("c/old/sub/b", 1'700'000'000);
    const double newest = std::floor(now.unixSeconds()) - 2 * day;
    home.setModified("c/old/a", newest);
    home.setModified("c/old/link", now.unixSeconds());
    home.file("c/fresh");
    home.file("c/busy/sub/a");
    home.file("c/vm/fresh");

    auto caches = location("c", day);
    caches.category = CleanupCategory::userLogs;
    caches.safety = CleanupSafety::caution;
    caches.isSelectedByDefault = true;
    caches.appCacheContext = AppCacheContext::container(AppCacheContainerKind::appContainer, "org.example");
    const auto report = scan({caches});

    EXPECT_THAT(
        lines(report),
        UnorderedElementsAre("c/old = 12288", "c/fresh: Recently modified", "c/busy: Recently modified",
                             "c/link: Symbolic links are skipped for safety", "c/empty: Empty item",
                             "c/vm: Contains protected user data", "c/keys.kdbx: Protected user data path"));
    const FileURL url = home.url("c/old");
    EXPECT_THAT(
        report.candidates,
        ElementsAre(CleanupCandidate{"userLogs:" + url.path(), url, "old", caches.category, 12288,
                                     Date::fromUnixSeconds(newest), FileResourceIdentity::capture(url, files),
                                     true, caches.safety, false, caches.appCacheContext}));
    EXPECT_THAT(report.scannedRoots, ElementsAre(home.url("c")));
    EXPECT_TRUE(report.hasCompletedScan);
    EXPECT_EQ(report.scannedAt, now + 7);
}

TEST_F(StorageScannerTest, AnItemExactlyAsOldAsTheMinimumIsNotRecent) {
    now = Date::fromUnixSeconds(1'700'000'000);
    for (const auto& [name, age] : {std::pair("c/exact", 3600), {"c/younger", 3599}, {"c/future", -10}}) {
        home.file(name);
        home.setModified(name, now.unixSeconds() - age);
    }
    EXPECT_THAT(lines(scan({location("c", 3600)})),
                UnorderedElementsAre("c/exact = 4096", "c/younger: Recently modified",
                                     "c/future: Recently modified"));
    EXPECT_EQ(scan({location("c", 0)}).candidates.size(), 3U);
}

TEST_F(StorageScannerTest, HiddenItemsAndPackageContentsCountOnlyWhenIncluded) {
    for (const char* path :
         {"c/.dot", "c/x/plain", "c/x/.git/object", "c/x/Tool.APP/binary", "c/x/y.xcodeproj/file"}) {
        home.file(path);
    }
    auto caches = location("c");
    EXPECT_THAT(lines(scan({caches})), ElementsAre("c/x = 8192"));
    caches.includesPackageDescendants = true;
    EXPECT_THAT(lines(scan({caches})), ElementsAre("c/x = 12288"));
    caches.includesHiddenFiles = true;
    EXPECT_THAT(lines(scan({caches})), ElementsAre("c/x = 16384", "c/.dot = 4096"));
}

TEST_F(StorageScannerTest, AFolderOverTheLimitIsSkippedAndItsRootIsNotCovered) {
    for (const char* path : {"c/two/a", "c/two/b", "c/three/a/b/c", "c/guarded/a/b/vm.img"}) {
        home.file(path);
    }
    configuration.maximumInventoryItemsPerCandidate = 2;
    const auto report = scan({location("c")});
    EXPECT_THAT(lines(report),
                UnorderedElementsAre("c/two = 8192", "c/three: Folder inventory limit exceeded",
                                     "c/guarded: Contains protected user data"));
    EXPECT_THAT(report.scannedRoots, IsEmpty());
}

TEST_F(StorageScannerTest, NestedAndRepeatedRootsAreCountedOnce) {
    for (const char* path : {"c/pip/wheel", "c/tools/deep/store/blob", "c/other/file"}) {
        home.file(path);
    }
    const auto report = scan({location("c"), location("c/pip"), location("c/tools/deep/store"), location("c"),
                              location("c/other/missing")});
    EXPECT_THAT(lines(report),
                UnorderedElementsAre("c/other = 4096", "c/pip/wheel = 4096", "c/tools/deep/store/blob = 4096",
                                     "c/pip: Scan root itself is not a cleanup candidate",
                                     "c/tools: Scan root itself is not a cleanup candidate",
                                     "c/other/missing: Folder does not exist"));
    EXPECT_THAT(report.scannedRoots,
                ElementsAre(home.url("c"), home.url("c/pip"), home.url("c/tools/deep/store")));
}

TEST_F(StorageScannerTest, AFolderThatIsOrHoldsAMountIsSkipped) {
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.tmpfs(home.folder("c"));
    home.file("c/plain");
    const FileURL source = home.file("c/.source/precious").parent();
    for (const char* path : {"c/is", "c/holds/deep/mount", "c/hides/.mount"}) {
        mounts.bind(source, home.folder(path));
    }
    const std::string reason = ": Contains protected user data";
    EXPECT_THAT(lines(scan({location("c")})), UnorderedElementsAre("c/plain = 4096", "c/is" + reason,
                                                                   "c/holds" + reason, "c/hides" + reason));

    const FileManager withoutMountTable(home.layout(), Date::now, home.url("no-proc"));
    EXPECT_THAT(lines(StorageScanner(withoutMountTable, {}).scan(std::vector{location("c")}, now)),
                ::testing::IsSupersetOf({"c/is" + reason, "c/holds" + reason}));
}

TEST_F(StorageScannerTest, CopesWithOddNamesAFifoAndAVeryDeepTree) {
    const std::vector<std::string> names{"a\nb",  "100%",   "a%FF",   "a\xFF",
                                         "a\xFE", "a\\xFF", "\u00E9", "e\u0301"};
    for (const std::string& name : names) {
        home.file("c/" + name);
    }
    home.deepFolder("c/deep", 5000);
    ASSERT_EQ(mkfifo(home.url("c/fifo").path().c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(home.url("c/deep/fifo").path().c_str(), 0600), 0);

    const auto report = scan({location("c")}, [](const auto&) {});
    std::set<std::string> ids;
    for (const auto& candidate : report.candidates) {
        ids.insert(candidate.id);
        EXPECT_EQ(candidate.sizeBytes, 4096) << candidate.id;
    }
    EXPECT_EQ(ids.size(), names.size() + 1);
    EXPECT_THAT(report.skippedItems, ElementsAre(SkippedItem{home.url("c/fifo"), "Empty item"}));
}

TEST_F(StorageScannerTest, ItemsThatVanishAreSkippedWithTheReason) {
    for (const char* path : {"c/a/1", "c/a/2", "c/b/1", "c/b/2"}) {
        home.file(path);
    }
    // At the first file of the first folder, the other file and the other folder are listed but not yet read.
    const auto report = scan({location("c")}, [&](const StorageScanProgress& progress) {
        if (progress.currentURL && progress.currentURL->parent().parent() == home.url("c")) {
            home.remove("c/a");
            home.remove("c/b");
        }
    });
    using ::testing::MatchesRegex;
    EXPECT_THAT(lines(report),
                ::testing::IsSupersetOf({MatchesRegex("c/./.: No such file or directory: ~/c/./."),
                                         MatchesRegex("c/.: No such file or directory: ~/c/.")}));
    EXPECT_THAT(report.scannedRoots, IsEmpty());
    EXPECT_TRUE(report.hasCompletedScan);
}

TEST_F(StorageScannerTest, WhatCannotBeReadIsSkippedWithTheReason) {
    for (const char* path :
         {"c/closed/a", "c/partly/open", "c/partly/closed/a", "c/partly/listed/a", "root/a"}) {
        home.file(path);
    }
    const UnprivilegedUser user(home);
    for (const auto& [path, mode] :
         {std::pair("c/closed", 0), {"c/partly/closed", 0}, {"c/partly/listed", 0400}, {"root", 0}}) {
        ASSERT_EQ(chmod(home.url(path).path().c_str(), mode), 0);
    }
    const auto report = scan({location("c"), location("root")});
    EXPECT_THAT(lines(report),
                UnorderedElementsAre("c/partly = 4096", "c/closed: Could not enumerate folder",
                                     "c/closed: Empty item",
                                     "c/partly/closed: Permission denied: ~/c/partly/closed",
                                     "c/partly/listed/a: Permission denied: ~/c/partly/listed/a",
                                     "root: Could not enumerate folder"));
    EXPECT_THAT(report.scannedRoots, IsEmpty());
}

TEST_F(StorageScannerTest, ReportsProgressThroughEveryKindOfLocation) {
    home.file("c/x/a/b/c");
    home.file("file");
    home.folder("whole");
    auto whole = location("whole");
    whole.depth = ScanDepth::directoryItself;
    configuration.inventoryProgressItemInterval = 3;

    std::vector<StorageScanProgress> calls;
    const auto record = [&](const StorageScanProgress& progress) { calls.push_back(progress); };
    const auto report = scan({location("file"), whole, location("c"), location("")}, record);

    using P = StorageScanProgress;
    const auto at = [&](const char* path) { return home.url(path); };
    EXPECT_EQ(calls, (std::vector{
                         P::idle(),
                         P{at("file"), 0, 4, 0, 0, {}, 0, 0, 0},
                         P{at("file"), 1, 4, 0, 0, {}, 0, 1, 0.25},
                         P{at("whole"), 1, 4, 0, 0, {}, 0, 1, 0.25},
                         P{at("whole"), 2, 4, 1, 1, 1, 0, 2, 0.5},
                         P{at("c"), 2, 4, 1, 0, {}, 0, 2, 0.5},
                         P{at("c/x/a"), 2, 4, 1, 1, {}, 0, 2, 0.5},
                         P{at("c/x/a/b/c"), 2, 4, 1, 1, {}, 0, 2, 0.5},
                         P{at("c/x"), 2, 4, 2, 1, {}, 1, 2, 0.75},
                         P{at("c"), 3, 4, 2, 1, 1, 1, 2, 0.75},
                         P{at(""), 3, 4, 2, 0, {}, 1, 2, 0.75},
                         P{at(""), 4, 4, 2, 0, {}, 1, 3, 1},
                         P{{}, 4, 4, 2, 0, {}, 1, 3, 1},
                     }));
    EXPECT_THAT(lines(report), ElementsAre("c/x = 4096", "file: Folder does not exist",
                                           "whole: Scan root itself is not a cleanup candidate",
                                           ": Path is outside the active scan scope: ~"));

    // The one location of a home still moves the bar, child by child.
    home.file("d/a");
    home.file("d/b");
    home.file("d/c");
    home.file("d/e");
    calls.clear();
    scan({location("d")}, record);
    std::vector<double> fractions;
    for (const StorageScanProgress& progress : calls) {
        fractions.push_back(progress.fractionCompleted);
    }
    EXPECT_THAT(fractions, ElementsAre(0, 0, 0.25, 0.5, 0.75, 1, 1, 1));

    calls.clear();
    EXPECT_TRUE(scan({}, record).hasCompletedScan);
    EXPECT_THAT(calls, ElementsAre(P::idle(), P{.fractionCompleted = 1}));
}

TEST_F(StorageScannerTest, AnExecutorChangesNeitherTheReportNorTheProgressEvenWhenCancelled) {
    home.file("first/a");
    for (int child = 0; child < 400; ++child) {
        for (int file = 0; file <= child % 5; ++file) {
            home.file("c/" + std::to_string(child) + '/' + std::to_string(file), child % 3 * 4096);
        }
    }
    home.file("last/a");
    configuration.inventoryProgressItemInterval = 2;
    ThreadPool pool(8);
    const auto caller = std::this_thread::get_id();

    for (const std::size_t cancelAtCall : {0, 5, 6, 100, 101, 102, 103}) {
        const auto run = [&](Executor* lent) {
            executor = lent;
            stop = {};
            std::vector<StorageScanProgress> calls;
            auto report =
                scan({location("first"), location("c"), location("last")}, [&](const auto& progress) {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    calls.push_back(progress);
                    if (calls.size() == cancelAtCall) {
                        stop.request_stop();
                    }
                });
            return std::pair(report, calls);
        };
        const auto [report, calls] = run(nullptr);
        EXPECT_TRUE(run(&pool) == std::pair(report, calls)) << "cancelled at call " << cancelAtCall;

        const bool isCancelled = cancelAtCall != 0;
        EXPECT_EQ(report.hasCompletedScan, !isCancelled);
        EXPECT_EQ(report.scannedRoots.size(), isCancelled ? 1U : 3U);
        EXPECT_EQ(calls.back().completedLocations, isCancelled ? 2 : 3);
        EXPECT_TRUE(!isCancelled || calls.size() <= cancelAtCall + 2);
    }
}

} // namespace
} // namespace korvane::testing
