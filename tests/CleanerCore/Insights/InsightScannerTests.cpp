#include "CleanerCore/Cleanup/CleaningService.h"
#include "CleanerCore/Insights/InsightFixture.h"
#include "CleanerCore/Insights/MacStorageInsightCleanupAllowance.h"
#include "CleanerCore/Insights/SecurityFindings.h"
#include "Support/Privileges.h"

#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class InsightScanner : public InsightFixture {
protected:
    void emptyFiles(const std::string& folder, int count) const {
        for (int index = 0; index < count; ++index) {
            home.file(folder + '/' + std::to_string(index), 0);
        }
    }
};

TEST_F(InsightScanner, MapsEachRootThatExists) {
    const auto empty = scan();
    EXPECT_EQ(empty, (MacStorageInsightReport{.scannedAt = now, .hasCompletedScan = true}));

    home.file("Music");
    home.file("Projects/not-a-root");
    home.folder("Videos");
    home.folder("Library/Developer");
    home.file(".cache/big", 100'000);
    home.file("Documents/folder/a");
    home.file("Documents/empty", 0);
    home.file("Documents/.hidden/a");
    home.link("Documents/link", home.url(".cache"));
    mkfifo(home.url("Documents/pipe").path().c_str(), 0600);

    const auto report = scan();
    ASSERT_THAT(paths(report.heatmapItems),
                ElementsAre(".cache", "Documents", "Videos", "Library/Developer"));
    EXPECT_EQ(report.heatmapItems[1], StorageMapItem::make({.url = home.url("Documents"),
                                                            .displayName = "~/Documents",
                                                            .sizeBytes = allocatedSize("Documents/folder/a"),
                                                            .itemCount = 4}));
    EXPECT_THAT(report.skippedItems, IsEmpty());

    stop.request_stop();
    EXPECT_EQ(scan(), MacStorageInsightReport{.scannedAt = now});
}

TEST_F(InsightScanner, CountsNestedFoldersOnce) {
    home.write(".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Desktop/In\"\n");
    variables.cacheHome = home.url(".local/share/cache").path();
    configuration.minimumLargeFileBytes = 1;
    for (const char* path : {"Desktop/In/a", "Desktop/b", ".local/share/c", ".local/share/cache/d"}) {
        home.file(path);
    }
    const auto report = scan();
    EXPECT_THAT(paths(report.heatmapItems), ElementsAre("Desktop", ".local/share", ".local/share/cache"));
    EXPECT_THAT(report.largeFiles, SizeIs(4));
    EXPECT_THAT(paths(report.downloadFiles), ElementsAre("Desktop/In/a"));
}

TEST_F(InsightScanner, ListsTheLargestOldFilesAndNamesRecentOnesOnce) {
    configuration.minimumLargeFileBytes = 65'536;
    home.file("Documents/large", 65'536);
    home.file("Downloads/larger", 131'072);
    home.file("Downloads/small");
    home.file("Downloads/small-older");
    home.setModified("Downloads/small-older", 1e9);
    // A hole takes no space, so removing it would free none.
    std::filesystem::resize_file(home.file("Documents/sparse", 0).path(), mebibyte);
    for (const char* path : {"Downloads/new-large", "Downloads/a-new-small", "Documents/new-small"}) {
        home.file(path, std::string_view(path).ends_with("large") ? 65'536 : 10);
        home.setModified(path, now.unixSeconds() - day + 1);
    }

    auto report = scan();
    ASSERT_THAT(paths(report.largeFiles), ElementsAre("Downloads/larger", "Documents/large"));
    ASSERT_THAT(paths(report.downloadFiles),
                ElementsAre("Downloads/larger", "Downloads/small-older", "Downloads/small"));
    EXPECT_EQ(report.largeFiles[0].id, "largeFile:" + home.url("Downloads/larger").path());
    EXPECT_EQ(report.largeFiles[0].detail, "Large file");
    EXPECT_EQ(report.downloadFiles[0].detail, "Downloads item");
    EXPECT_EQ(report.downloadFiles[0].safety, CleanupSafety::caution);
    EXPECT_THAT(skips(report), ElementsAre("Downloads/new-large: Recently modified",
                                           "Downloads/a-new-small: Recently modified"));
    EXPECT_FALSE(report.isTruncated);

    configuration.maximumRecentReviewSkippedItems = 1;
    report = scan();
    EXPECT_THAT(report.skippedItems, SizeIs(1));
    EXPECT_TRUE(report.isTruncated);

    configuration.minimumReviewFileAge = NAN;
    home.setModified("Downloads/new-large", now.unixSeconds() + day);
    EXPECT_THAT(scan().downloadFiles, SizeIs(5));
}

// As a file manager shows them: a film kept on another disk is in Videos all the same.
TEST_F(InsightScanner, LooksWhereTheUsersOwnFoldersLink) {
    configuration.minimumLargeFileBytes = 65'536;
    const FileURL films = home.folder("../disk/films");
    home.file("../disk/films/old.mkv", 131'072);
    home.file("storage/Documents/report.pdf", 65'536);
    home.link("Videos", films);
    home.link("Documents", home.url("storage/Documents"));

    const auto report = scan();
    ASSERT_THAT(report.largeFiles, SizeIs(2));
    EXPECT_EQ(report.largeFiles[0].url, films.appending("old.mkv"));
    EXPECT_EQ(report.largeFiles[1].url, home.url("storage/Documents/report.pdf"));
    EXPECT_THAT(report.skippedItems, IsEmpty());

    const FileManager files(HomeLayout::make(home.url(), variables));
    const MacStorageInsightCleanupAllowance allowance(
        MacStorageInsightScanner::cleanupAllowedLocations(files), files);
    EXPECT_TRUE(allowance.allows(films.appending("old.mkv")));
    EXPECT_TRUE(allowance.allows(home.url("storage/Documents/report.pdf")));
}

// The rules of the folder that a link leads to still hold. Only a folder of the user's own is followed, and
// only root owns a system folder.
TEST_F(InsightScanner, JudgesASystemFolderThatAUserFolderLinksToByItsOwnRules) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, who owns /etc";
    }
    home.link("Pictures", FileURL("/etc"));

    EXPECT_THAT(scan().skippedItems,
                ElementsAre(SkippedItem{FileURL("/etc"), "Path is outside the active scan scope: /etc"}));
}

TEST_F(InsightScanner, KeepsTheBestOfALongListWithoutCallingThatTruncated) {
    configuration.maximumResultCount = 5;
    for (int index = 10; index < 35; ++index) {
        home.file("Downloads/" + std::to_string(index) + ".deb", index == 34 ? 65'536 : 10);
    }
    home.file("Downloads/huge.dmg", 131'072);
    home.file("Downloads/z.mobileconfig", 10);
    home.makeOld();

    const auto report = scan();
    ASSERT_THAT(report.downloadFiles, SizeIs(20));
    EXPECT_EQ(report.downloadFiles.front().displayName, "huge.dmg");
    EXPECT_EQ(report.downloadFiles.back().displayName, "27.deb");
    // The gravest findings are kept, whatever their size, and then shown by size.
    ASSERT_THAT(report.securityFindings, SizeIs(20));
    EXPECT_EQ(report.securityFindings[0].displayName, "34.deb");
    EXPECT_EQ(report.securityFindings[1].displayName, "z.mobileconfig");
    EXPECT_EQ(report.securityFindings.back().displayName, "27.deb");
    EXPECT_FALSE(report.isTruncated);
}

TEST_F(InsightScanner, VisitsEightThousandItemsOfARootInNameOrder) {
    emptyFiles("Downloads", 7'999);
    home.file("Downloads/z");
    home.file("Downloads/keys.kdbx");
    auto report = scan();
    ASSERT_THAT(report.heatmapItems, SizeIs(1));
    EXPECT_EQ(report.heatmapItems[0].itemCount, 8'000);
    EXPECT_FALSE(report.heatmapItems[0].isTruncated);
    EXPECT_FALSE(report.isTruncated);
    EXPECT_THAT(paths(report.downloadFiles), ElementsAre("Downloads/z"));

    home.file("Downloads/y");
    home.folder("Music/album");
    report = scan();
    ASSERT_THAT(paths(report.heatmapItems), ElementsAre("Downloads", "Music"));
    EXPECT_EQ(report.heatmapItems[0].itemCount, 8'000);
    EXPECT_TRUE(report.heatmapItems[0].isTruncated);
    EXPECT_FALSE(report.heatmapItems[1].isTruncated);
    EXPECT_TRUE(report.isTruncated);
    EXPECT_TRUE(report.hasCompletedScan);
    EXPECT_THAT(paths(report.downloadFiles), ElementsAre("Downloads/y"));
}

TEST_F(InsightScanner, MeasuresAPackageOrAFlaggedFolderAsAWhole) {
    home.file("Downloads/Tool.app/Inner.bundle/setup.sh", 65'536);
    home.file("Downloads/Tool.app/.hidden");
    home.file("Downloads/Tool.app/keys.kdbx");
    home.link("Downloads/Tool.app/link", home.url());
    home.file("Downloads/Quiet.framework/a", 32'768);
    home.file("Downloads/keygen/a", 16'384);

    const auto report = scan();
    EXPECT_THAT(report.downloadFiles, IsEmpty());
    ASSERT_THAT(paths(report.securityFindings), ElementsAre("Downloads/Tool.app", "Downloads/keygen"));
    const FileInsight& tool = report.securityFindings[0];
    EXPECT_EQ(tool.sizeBytes, allocatedSize("Downloads/Tool.app/Inner.bundle/setup.sh"));
    EXPECT_EQ(tool.detail, "Application bundle");
    EXPECT_EQ(tool.safety, CleanupSafety::manualReview);
    EXPECT_TRUE(tool.reclaimsSpaceWhenRemoved());
    EXPECT_EQ(report.heatmapItems.at(0).itemCount, 7);
    EXPECT_EQ(report.heatmapItems.at(0).sizeBytes, tool.sizeBytes + allocatedSize("Downloads/keygen/a") +
                                                       allocatedSize("Downloads/Quiet.framework/a"));
    EXPECT_THAT(skips(report), ElementsAre("Downloads/Tool.app: Contains protected user data"));
}

TEST_F(InsightScanner, AllPackagesShareOneBudget) {
    configuration.maximumVisitedItemsPerRoot = 128;
    emptyFiles("Downloads/First.bundle", 128);
    emptyFiles("Music/Second.bundle", 1);
    const auto report = scan();
    ASSERT_THAT(paths(report.heatmapItems), ElementsAre("Downloads", "Music"));
    EXPECT_FALSE(report.heatmapItems[0].isTruncated);
    EXPECT_TRUE(report.heatmapItems[1].isTruncated);
}

// Each protected item is named, so that two of them read as two, but nothing inside one is.
TEST_F(InsightScanner, NamesEachProtectedItemAndNothingInIt) {
    home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Nextcloud/secret\"\n");
    home.file("Nextcloud/secret/a.sh");
    home.link("Pictures", home.folder("Dropbox/secret"));
    home.file("Downloads/secret.kdbx");
    home.file("Downloads/old/secret.backup/a.sh");
    home.file("Downloads/vault.kdbx");

    const auto report = scan();
    const std::string reason = "Protected user data path";
    EXPECT_THAT(report.skippedItems,
                ElementsAre(SkippedItem{home.url("Downloads/old/secret.backup"), reason},
                            SkippedItem{home.url("Downloads/secret.kdbx"), reason},
                            SkippedItem{home.url("Downloads/vault.kdbx"), reason},
                            SkippedItem{home.url(), reason}, SkippedItem{home.url(), reason}));
    EXPECT_THAT(report.allFiles(), IsEmpty());
    EXPECT_FALSE(report.isTruncated);
}

TEST_F(InsightScanner, SaysWhatItCouldNotLookAtAndGoesOn) {
    // Someone else's folder is not followed.
    home.link("Desktop", FileURL("/usr/share"));
    home.file("Downloads/listed-only/a");
    home.file("Downloads/z");
    chmod(home.url("Downloads/listed-only").path().c_str(), 0400);
    chmod(home.folder("Downloads/closed").path().c_str(), 0);
    chmod(home.folder("Music").path().c_str(), 0);
    const UnprivilegedUser user(home);

    const auto report = scan();
    EXPECT_THAT(skips(report), ElementsAre("Downloads/listed-only/a: Permission denied",
                                           "Downloads/closed: Permission denied",
                                           ::testing::StartsWith("Desktop: "), "Music: Permission denied"));
    ASSERT_THAT(paths(report.heatmapItems), ElementsAre("Downloads"));
    EXPECT_TRUE(report.heatmapItems[0].isTruncated);
    EXPECT_THAT(paths(report.downloadFiles), ElementsAre("Downloads/z"));

    home.rename("Downloads", "aside");
    EXPECT_TRUE(scan().isTruncated) << "A root that cannot be listed is not covered either";
}

TEST_F(InsightScanner, OnlyFilesInTheUsersOwnFoldersMayBeCleaned) {
    variables.cacheHome = home.folder("Music/cache").path();
    for (const char* path : {"Downloads/a", "Downloads/keys.kdbx", "Documents/a", "Desktop", "Music/cache/a",
                             ".local/share/a", "Library/Developer/a"}) {
        home.file(path);
    }
    home.link("Downloads/link", home.url("Downloads/a"));
    const FileManager files(HomeLayout::make(home.url(), variables));

    const auto locations = MacStorageInsightScanner::cleanupAllowedLocations(files);
    ASSERT_THAT(rootURLsOf(locations), ElementsAre(home.url("Downloads"), home.url("Documents")));
    EXPECT_EQ(locations[0].displayName, "~/Downloads");
    EXPECT_TRUE(MacStorageInsightScanner::isCleanupAllowed(home.url("Documents/a"), files));

    const MacStorageInsightCleanupAllowance allowance(locations, files);
    home.rename("Documents", "aside");
    home.file("Documents/a");
    EXPECT_TRUE(allowance.allows(home.url("Downloads/a")));
    for (const char* path : {"Downloads", "Downloads/keys.kdbx", "Downloads/link", "Documents/a",
                             "Music/cache/a", ".local/share/a", "Library/Developer/a"}) {
        EXPECT_FALSE(allowance.allows(home.url(path))) << path;
    }
}

TEST_F(InsightScanner, AListedFileCanBeCleanedUnlessItChangedSince) {
    home.file("Downloads/changed");
    home.file("Downloads/same");
    home.makeOld();
    std::vector<CleanupCandidate> candidates;
    for (const FileInsight& file : scan().downloadFiles) {
        candidates.push_back(file.cleanupCandidate(CleanupCategory::customFolder));
    }
    home.file("Downloads/changed");

    const FileManager files(home.layout());
    const auto locations = MacStorageInsightScanner::cleanupAllowedLocations(files);
    CleaningService(files).clean(candidates, locations, CleaningMode::moveToTrash, {locations, files, 100});
    EXPECT_THAT(home.names("Downloads"), ElementsAre("changed"));
}

TEST(SecurityFindings, AreJudgedByExtensionThenByWholeWords) {
    const struct {
        std::vector<const char*> names;
        std::optional<std::string_view> detail;
        int priority;
    } cases[]{
        {{"a.mobileconfig"}, "Configuration profile", 5},
        {{"Setup.PKG", "a.deb", "a.rpm", "a.snap", "a.flatpakref"}, "Installer package", 4},
        {{"Tool.app", "Tool.AppImage"}, "Application bundle", 4},
        {{"a.command", "driver.run"}, "Executable command script", 3},
        {{"a.sh"}, "Shell script", 3},
        {{"a.workflow"}, "Automation workflow", 3},
        {{"crack.dmg"}, "Disk image", 2},
        {{"link.webloc"}, "Web shortcut", 1},
        {{"game_crack.zip", "KeyGen.ZIP", "patcher", "a—crack", "\xFFkeygen"},
         "Suspicious filename pattern",
         1},
        {{"cracked.zip", "crack2.zip", "écrack", "keygen.txt", "patcher.PY", "deb", "a.sh.gz"},
         std::nullopt,
         1},
    };
    for (const auto& [names, detail, priority] : cases) {
        for (const char* name : names) {
            EXPECT_EQ(securityDetail(name), detail) << name;
            EXPECT_EQ(securityPriority(name), priority) << name;
        }
    }
}

} // namespace
} // namespace korvane::testing
