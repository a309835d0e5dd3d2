#include "CleanerCore/Insights/InsightFixture.h"
#include "Support/Privileges.h"

#include <atomic>
#include <fstream>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Duplicates : public InsightFixture {
protected:
    Duplicates() { configuration.minimumDuplicateFileBytes = 1000; }

    /// Files in Documents, all of one age, so that their names decide their order.
    void copies(const Paths& names, std::size_t size, char filler = 'x') const {
        for (const std::string& name : names) {
            home.write("Documents/" + name, std::string(size, filler));
            home.setModified("Documents/" + name, 1e9);
        }
    }
};

TEST_F(Duplicates, AreConfirmedByTheirWholeContentAndKeptInDocuments) {
    configuration = {};
    std::string content(20'971'520, 'A');
    for (const char* path : {"Downloads/a", "Desktop/b", "Documents/c"}) {
        home.write(path, content);
    }
    content.back() = 'B';
    home.write("Documents/almost", content);

    const auto report = scan();
    ASSERT_THAT(groups(report), ElementsAre(Paths{"Documents/c", "Desktop/b", "Downloads/a"}));
    const DuplicateFileGroup& group = report.duplicateGroups.front();
    EXPECT_EQ(group.id, "3e872f2c5008f32b024a9cb02112280e7ef9e2f1bb54a417f685dd96537fa504");
    EXPECT_EQ(group.sizeBytes, 20'971'520);
    EXPECT_EQ(group.reclaimableBytes(), allocatedSize("Desktop/b") + allocatedSize("Downloads/a"));
    EXPECT_EQ(group.keeper()->detail, "Duplicate set · 3 copies");
    EXPECT_EQ(group.keeper()->resourceIdentity,
              FileResourceIdentity::capture(home.url("Documents/c"), FileManager(home.layout())));
    EXPECT_FALSE(report.isTruncated);
    EXPECT_THAT(report.skippedItems, IsEmpty());
}

TEST_F(Duplicates, HardLinksAreOneFile) {
    home.file("Downloads/a");
    hardLink("Downloads/a", "Desktop/link");
    EXPECT_THAT(groups(scan()), IsEmpty());

    home.file("Documents/copy");
    const auto report = scan();
    ASSERT_THAT(groups(report), ElementsAre(Paths{"Documents/copy", "Desktop/link"}));
    EXPECT_EQ(report.duplicateGroups[0].files[1].detail, "Duplicate set · 2 copies");
    EXPECT_EQ(report.duplicateReclaimableBytes(), 0);
    EXPECT_EQ(report.duplicateHardLinkedBytes(), allocatedSize("Desktop/link"));
}

TEST_F(Duplicates, AreFoundInAFrenchHome) {
    home.write(".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"
                                         "XDG_PICTURES_DIR=\"$HOME/Images\"\n"
                                         "XDG_DESKTOP_DIR=\"$HOME/\"\n");
    // The worse the place, the older the copy: only the place can make the last one the keeper.
    double modified = 1e9;
    for (const char* path : {".local/share/Trash/files/a", "Desktop/a", "a", ".cache/app/Documents/a",
                             ".local/share/app/Pictures/a", "Téléchargements/a", "Images/a"}) {
        home.file(path);
        home.setModified(path, modified++);
    }

    const auto report = scan();
    EXPECT_THAT(paths(report.downloadFiles), ElementsAre("Téléchargements/a"));
    EXPECT_THAT(groups(report), ElementsAre(Paths{"Images/a", "Téléchargements/a", ".cache/app/Documents/a",
                                                  ".local/share/app/Pictures/a"}));
    EXPECT_THAT(skips(report), ElementsAre(".local/share/Trash: Protected user data path"));
}

TEST_F(Duplicates, NeverLieBehindAMountPointOrALink) {
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    home.file("Downloads/a");
    home.file("Desktop/a");
    home.file("../disk/a");
    home.link("Documents/link", home.file("../disk/b"));
    mounts.bind(home.url("../disk"), home.folder("Documents/disk"));
    mounts.bind(home.file("../disk/c"), home.file("Documents/bound"));

    const auto report = scan();
    EXPECT_THAT(groups(report), ElementsAre(Paths{"Desktop/a", "Downloads/a"}));
    EXPECT_THAT(skips(report), ElementsAre("Documents/bound: Protected user data path",
                                           "Documents/disk: Protected user data path"));
}

TEST_F(Duplicates, AreReadNoFurtherThanNeeded) {
    copies({"small-1", "small-2"}, 999);
    copies({"lone"}, 5000);
    copies({"same-1", "same-2"}, 100'000);
    copies({"other"}, 100'000, 'y');
    Paths reads;
    beforeRead = [&](const FileURL& url, std::int64_t offset, std::size_t length) {
        reads.push_back(url.displayName() + ' ' + std::to_string(offset) + '+' + std::to_string(length));
    };
    EXPECT_THAT(groups(scan()), SizeIs(1));
    EXPECT_THAT(reads,
                ElementsAre("other 0+65536", "other 17232+65536", "same-1 0+65536", "same-1 17232+65536",
                            "same-2 0+65536", "same-2 17232+65536", "same-1 0+100000", "same-2 0+100000"));
}

TEST_F(Duplicates, AFileThatChangesBeforeOrWhileItIsHashedIsNone) {
    const FileURL victim = home.url("Documents/c");
    const auto remove = [&] { home.remove("Documents/c"); };
    const struct {
        const char* what;
        std::function<void()> change;
        const char* reason;
    } cases[]{
        {"shrinks", [&] { std::filesystem::resize_file(victim.path(), mebibyte + 1); }, "The item changed"},
        {"grows", [&] { std::ofstream(victim.path(), std::ios::app) << 'x'; }, "The item changed"},
        {"is rewritten", [&] { std::fstream(victim.path()) << 'y'; }, "The item changed"},
        {"vanishes", remove, "No such file or directory"},
        {"becomes a link", [&] { remove(), home.link("Documents/c", home.url("Documents/a")); },
         "The item changed"},
        {"becomes a pipe", [&] { remove(), mkfifo(victim.path().c_str(), 0600); }, "The item changed"},
    };
    for (const auto& testCase : cases) {
        for (const char* fileBeingRead : {"b", "c"}) {
            SCOPED_TRACE(std::string(testCase.what) + " while " + fileBeingRead + " is read");
            remove();
            copies({"a", "b", "c"}, 2 * mebibyte);
            beforeRead = [&](const FileURL& url, std::int64_t offset, std::size_t) {
                if (url.displayName() == fileBeingRead && offset == mebibyte) {
                    testCase.change();
                }
            };
            const auto report = scan();
            EXPECT_THAT(groups(report), ElementsAre(Paths{"Documents/a", "Documents/b"}));
            EXPECT_THAT(skips(report), ElementsAre(std::string("Documents/c: ") + testCase.reason));
        }
    }
}

TEST_F(Duplicates, AFileThatCannotBeReadIsNone) {
    copies({"a", "broken-1", "broken-2", "locked-1", "locked-2"}, 2 * mebibyte);
    chmod(home.url("Documents/locked-1").path().c_str(), 0);
    chmod(home.url("Documents/locked-2").path().c_str(), 0);
    beforeRead = [](const FileURL& url, std::int64_t offset, std::size_t) {
        if (url.displayName().starts_with("broken") && offset == mebibyte) {
            throw FileError(EIO, url);
        }
    };
    const UnprivilegedUser user(home);
    const auto report = scan();
    EXPECT_THAT(groups(report), IsEmpty());
    EXPECT_THAT(skips(report),
                ElementsAre("Documents/locked-1: Permission denied", "Documents/locked-2: Permission denied",
                            "Documents/broken-1: Input/output error",
                            "Documents/broken-2: Input/output error"));
}

TEST_F(Duplicates, ACancelledScanStopsWithinOneRead) {
    copies({"a", "b", "c"}, 3 * mebibyte);
    constexpr int allReads = 3 * (2 + 3);
    ThreadPool pool(2);
    for (int lastRead = 1; lastRead <= allReads; ++lastRead) {
        SCOPED_TRACE(lastRead);
        std::atomic<int> reads = 0;
        std::mutex mutex;
        beforeRead = [&](const FileURL&, std::int64_t, std::size_t) {
            const std::scoped_lock lock(mutex);
            if (++reads == lastRead) {
                stop.request_stop();
            }
        };
        stop = {};
        const auto report = scan();
        EXPECT_EQ(reads, lastRead);
        EXPECT_FALSE(report.hasCompletedScan);
        EXPECT_THAT(report.skippedItems, IsEmpty());
        // Only the last file's three reads come after two whole digests.
        EXPECT_THAT(groups(report), SizeIs(lastRead > allReads - 3 ? 1 : 0));

        stop = {};
        reads = 0;
        scan(&pool);
        EXPECT_LE(reads, lastRead + 2) << "Each other thread may have begun one read";
    }
}

TEST_F(Duplicates, TheLargestFilesGetTheBudgetsFirst) {
    constexpr std::int64_t large = mebibyte + 1;
    copies({"a", "b", "c"}, large);
    copies({"small-1", "small-2"}, 1000);
    const Paths two{"Documents/a", "Documents/b"};
    const Paths three{"Documents/a", "Documents/b", "Documents/c"};
    const Paths small{"Documents/small-1", "Documents/small-2"};
    const std::string noFingerprint = ": Duplicate fingerprint budget exceeded";
    const std::string noHash = ": Duplicate hash budget exceeded";
    const struct {
        MacStorageInsightScanner::Configuration limits;
        std::vector<Paths> groups;
        Paths skips;
    } cases[]{
        {{.maximumDuplicateHashFiles = 5,
          .maximumDuplicateFullHashBytesPerFile = large,
          .maximumDuplicateHashBytes = 3 * large + 2000,
          .maximumDuplicateFingerprintFiles = 5,
          .maximumDuplicateFingerprintBytes = 6 * 65'536 + 2000},
         {three, small}},
        {{.maximumDuplicateFingerprintFiles = 1}, {}, {"Documents/b" + noFingerprint}},
        {{.maximumDuplicateFingerprintBytes = 6 * 65'536 - 1}, {two}, {"Documents/c" + noFingerprint}},
        {{.maximumDuplicateFingerprintFiles = 4}, {three}, {"Documents/small-2" + noFingerprint}},
        {{.maximumDuplicateHashFiles = 4}, {three}},
        {{.maximumDuplicateHashBytes = 3 * large - 1}, {two}},
        {{.maximumDuplicateFullHashBytesPerFile = large - 1},
         {},
         {"Documents/a" + noHash, "Documents/b" + noHash, "Documents/c" + noHash}},
    };
    ThreadPool pool(4);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(&testCase - cases);
        configuration = testCase.limits;
        configuration.minimumDuplicateFileBytes = 1000;
        const auto report = scan();
        EXPECT_EQ(groups(report), testCase.groups);
        EXPECT_EQ(skips(report), testCase.skips);
        EXPECT_EQ(report.isTruncated, &testCase != cases);
        EXPECT_EQ(scan(&pool), report);
    }
}

TEST_F(Duplicates, TooManyGroupsAreCutByDigestButTooManyOfOneSizeTruncate) {
    for (int size = 1000; size < 1021; ++size) {
        copies({std::to_string(size) + "a", std::to_string(size) + "b"}, size);
    }
    auto all = scan().duplicateGroups;
    ASSERT_THAT(all, SizeIs(21));
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, [](const DuplicateFileGroup& group) {
        return std::pair(-group.reclaimableBytes(), group.id);
    }));

    configuration.maximumResultCount = 20;
    all.pop_back();
    EXPECT_EQ(scan().duplicateGroups, all);
    EXPECT_FALSE(scan().isTruncated);

    for (int index = 0; index < 21; ++index) {
        copies({"many-" + std::to_string(index)}, 2000);
    }
    EXPECT_THAT(groups(scan()), ElementsAre(SizeIs(20)));
    EXPECT_TRUE(scan().isTruncated);
}

} // namespace
} // namespace korvane::testing
