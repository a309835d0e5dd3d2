#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "StoreFixture.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using CustomScanFolders = StoreFixture;

const std::string unsafeRoot = "Selected folder is too broad or protected for cleanup scanning: ";

TEST_F(CustomScanFolders, SurviveARestartSortedByNameAndEachPathOnce) {
    std::vector<CustomScanFolder> saved;
    {
        CustomScanFolderStore store(defaults(), fileManager, clock);
        for (const char* path : {"build 10", "z/alpha", "z\xFF", "Build 9", "a/alpha"}) {
            EXPECT_TRUE(store.addFolder(home.folder(path)));
        }
        const Uuid replaced = store.folders().at(3).id;
        EXPECT_TRUE(store.addFolder(home.url("build 10/")));
        EXPECT_FALSE(store.removeFolder(replaced));
        saved = store.folders();
    }
    const CustomScanFolderStore store(restart(), fileManager);
    EXPECT_EQ(store.folders(), saved);
    EXPECT_THAT(rootURLsOf(CustomScanFolderResolver::resolve(store.folders(), fileManager).locations),
                ElementsAre(home.url("z/alpha"), home.url("a/alpha"), home.url("Build 9"),
                            home.url("build 10"), home.url("z\xFF")));
}

TEST_F(CustomScanFolders, MustBeSafeFolders) {
    const std::string notDirectory = "Selected item is not an accessible folder: ";
    const std::pair<FileURL, std::string> cases[] = {
        {home.file("file"), notDirectory}, {home.url("missing"), notDirectory},
        {home.url(), unsafeRoot},          {FileURL("/"), unsafeRoot},
        {home.folder(".ssh"), unsafeRoot}, {home.link("link", home.url(".ssh")), unsafeRoot},
        {FileURL("/tmp"), unsafeRoot},     {FileURL("/var/tmp"), unsafeRoot},
        {FileURL("/srv"), unsafeRoot},     {FileURL("/mnt"), unsafeRoot},
    };
    CustomScanFolderStore store(defaults(), fileManager);
    for (const auto& [url, reason] : cases) {
        EXPECT_FALSE(store.addFolder(url));
        EXPECT_EQ(messageOf(store), "Could not save custom scan folders: " + reason +
                                        fileManager.resolvingSymbolicLinks(url).text());
    }
    EXPECT_TRUE(store.folders().empty());
}

// As /home is a link to /var/home on some systems.
TEST_F(CustomScanFolders, AreKeptWhereALinkOnTheWayLeads) {
    home.folder("var/home/ann/build");
    home.link("home", home.url("var/home"));
    CustomScanFolderStore store(defaults(), fileManager);
    EXPECT_TRUE(store.addFolder(home.url("home/ann/build")));
    EXPECT_TRUE(store.addFolder(home.url("var/home/ann/build")));
    ASSERT_EQ(store.folders().size(), 1);
    EXPECT_EQ(store.folders()[0].fallbackPath, home.url("var/home/ann/build"));
    EXPECT_EQ(store.folders()[0].displayName, "build");
    EXPECT_THAT(rootURLsOf(CustomScanFolderResolver::resolve(store.folders(), fileManager).locations),
                ElementsAre(home.url("var/home/ann/build")));
}

TEST_F(CustomScanFolders, AreScannedForManualReviewUnlessTheyAreGoneOrReplaced) {
    std::vector<CustomScanFolder> folders;
    for (const char* name : {"gone", "replaced", "good", "linked", "damaged"}) {
        folders.push_back(CustomScanFolder::of(home.folder(name), fileManager, now));
    }
    home.awaitNextTick();
    for (const char* name : {"gone", "replaced", "linked"}) {
        home.remove(name);
    }
    home.folder("replaced");
    home.link("linked", home.url("good"));
    folders.back().bookmarkData = "junk";

    const auto resolution = CustomScanFolderResolver::resolve(folders, fileManager);
    EXPECT_THAT(resolution.resolvedFolders,
                ElementsAre(ResolvedCustomScanFolder{folders[2], home.url("good")}));
    EXPECT_THAT(resolution.locations, ElementsAre(ScanLocation{.rootURL = home.url("good"),
                                                               .category = CleanupCategory::customFolder,
                                                               .displayName = "good",
                                                               .depth = ScanDepth::immediateChildren,
                                                               .isSelectedByDefault = false,
                                                               .safety = CleanupSafety::manualReview,
                                                               .minimumModificationAge = day}));
    const std::vector<SkippedItem> skipped{
        {home.url("gone"), "No such file or directory: " + home.url("gone").text()},
        {home.url("replaced"),
         "Custom folder stale bookmark. Remove and add this folder again before cleanup."},
        {home.url("linked"), unsafeRoot + home.url("linked").text()},
        {home.url("damaged"), "The saved bookmark is not valid"},
    };
    EXPECT_EQ(resolution.skippedItems, skipped);
}

} // namespace
} // namespace korvane::testing
