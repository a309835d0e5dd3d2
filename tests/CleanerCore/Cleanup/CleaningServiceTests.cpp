#include "CleanupFixture.h"
#include "Host/JsonCoding.h"
#include "Support/Privileges.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::string outsideScope = "Path is outside the active scan scope: ";
const std::string changed = "Refusing to clean because the item changed since it was scanned: ";
const std::string modified = "Refusing to clean because the item changed since the scan result: ";
const std::string isProtected = "Refusing to clean protected user data path: ";
const std::string isLink = "Refusing to clean symbolic link: ";
const std::string unreadable = "Could not verify file attributes safely: ";

std::vector<std::string> reasonsIn(const CleanResult& result) {
    std::vector<std::string> reasons;
    for (const auto& failure : result.failedItems) {
        reasons.push_back(failure.reason);
    }
    return reasons;
}

struct CleaningServiceTest : ::testing::Test, CleanupFixture {};

TEST_F(CleaningServiceTest, MovesItemsToTheTrashAndRecordsWhatARestoreNeeds) {
    home.file("c/folder/sub/a");
    home.link("c/folder/link", home.file("Documents/precious").parent());
    home.file("other/file");
    scan();

    const CleanResult result = clean();
    const FileURL trash = home.url(trashedFiles);
    EXPECT_EQ(
        result,
        (CleanResult{{{candidates[0], trash.appending("folder"), trash, candidates[0].resourceIdentity},
                      {candidates[1], trash.appending("file"), trash, candidates[1].resourceIdentity}}}));
    EXPECT_THAT(home.names("c"), IsEmpty());
    EXPECT_TRUE(home.exists(trashedFiles + "/folder/sub/a") && home.exists("Documents/precious"));
    EXPECT_EQ(decode<CleanResult>(Json::parse(Json(result).dump())), result);
}

TEST_F(CleaningServiceTest, DeletingPermanentlyLeavesNothingToRestore) {
    home.file("c/folder/.hidden/a");
    home.file("c/folder/b");
    home.file("other/file");
    scan();

    EXPECT_EQ(clean(CleaningMode::deletePermanently), (CleanResult{{{candidates[0]}, {candidates[1]}}}));
    EXPECT_FALSE(home.exists("c/folder") || home.exists("other/file") || home.exists(trashedFiles));
}

TEST(CleaningService, RefusesOnlyTheItemThatIsNoLongerSafe) {
    using F = CleanupFixture;
    struct Case {
        const char* name;
        std::function<void(F&)> afterScan;
        std::string message;
        const char* path;
        /// Where the item's content must still be.
        const char* kept = "c/item/sub/a";
    };
    const auto replaceItem = [](F& f) {
        f.home.remove("c/item");
        f.home.file("c/item/sub/a");
        f.home.setModified("c/item", f.candidates[0].lastModified->unixSeconds());
    };
    const auto swapParent = [](F& f) {
        f.home.rename("c", "aside");
        f.home.link("c", f.home.url("aside"));
    };
    const Case cases[] = {
        {"replaced by a twin", replaceItem, changed, "c/item"},
        {"replaced at the last moment", [&](F& f) { f.atLastMoment("c/item", [&] { replaceItem(f); }); },
         changed, "c/item"},
        {"given a new child", [](F& f) { f.home.file("c/item/new"); }, changed, "c/item"},
        {"written to deep inside", [](F& f) { f.home.file("c/item/sub/a"); }, modified, "c/item"},
        {"gone", [](F& f) { f.home.rename("c/item", "aside"); }, unreadable, "c/item", "aside/sub/a"},
        {"now a link",
         [](F& f) { f.home.rename("c/item", "c/real"), f.home.link("c/item", f.home.url("c/real")); }, isLink,
         "c/item"},
        {"now a link out of the scope",
         [](F& f) {
             f.home.folder("Documents");
             f.home.rename("c/item", "Documents/precious");
             f.home.link("c/item", f.home.url("Documents/precious"));
         },
         isLink, "c/item", "Documents/precious/sub/a"},
        {"hides protected data", [](F& f) { f.home.file("c/item/sub/.x/keys.kdbx"); }, isProtected,
         "c/item/sub/.x/keys.kdbx"},
        {"is protected itself",
         [](F& f) { f.candidates[0] = CleanupCandidate::make({.url = f.home.file("c/disk.img")}); },
         outsideScope, "c/disk.img", "c/disk.img"},
        {"outside every root",
         [](F& f) { f.candidates[0] = CleanupCandidate::make({.url = f.home.file("Documents/a")}); },
         outsideScope, "Documents/a", "Documents/a"},
        {"root no longer in the scope", [](F& f) { f.locations.erase(f.locations.begin()); }, outsideScope,
         "c/item"},
        {"root deleted and made again",
         [](F& f) {
             f.home.rename("c/item", "aside");
             f.home.remove("c");
             f.home.folder("c");
             f.home.rename("aside", "c/item");
         },
         outsideScope, "c/item"},
        {"root swapped for a link", swapParent, outsideScope, "c/item"},
        {"root swapped for a link at the last moment",
         [&](F& f) { f.atLastMoment("c/item", [&] { swapParent(f); }); }, isLink, "c"},
    };
    for (const auto mode : allCases<CleaningMode>()) {
        for (const Case& example : cases) {
            SCOPED_TRACE(example.name);
            F fixture;
            fixture.home.file("c/item/sub/a");
            fixture.home.file("other/fine");
            fixture.scan();
            fixture.home.awaitNextTick();
            example.afterScan(fixture);

            const CleanResult result = fixture.clean(mode);
            EXPECT_THAT(reasonsIn(result),
                        ElementsAre(example.message + fixture.home.url(example.path).text()));
            EXPECT_TRUE(fixture.home.exists(example.kept));
            EXPECT_THAT(result.cleanedItems, SizeIs(1));
            EXPECT_FALSE(fixture.home.exists("other/fine"));
            EXPECT_THAT(fixture.home.names(F::trashedFiles + "/../info"),
                        SizeIs(mode == CleaningMode::moveToTrash ? 1 : 0));
        }
    }
}

TEST_F(CleaningServiceTest, RefusesAMountThatAppearedSinceTheScan) {
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    for (const char* path : {"c/holds/.hidden/a", "c/holds/a", "c/is/a", "other/fine"}) {
        home.file(path);
    }
    scan();
    mounts.bind(home.folder("Documents"), home.url("c/holds/.hidden"));
    mounts.bind(home.url("c/is"), home.url("c/is"));

    EXPECT_THAT(reasonsIn(clean()), ElementsAre(isProtected + home.url("c/holds/.hidden").text(),
                                                isProtected + home.url("c/is").text()));
    EXPECT_THAT(home.names(trashedFiles), ElementsAre("fine"));
}

TEST_F(CleaningServiceTest, WithoutAUsableTrashNothingIsDeletedInstead) {
    home.file("c/a");
    home.file(".local/share/Trash");
    PrivateMounts mounts;
    if (mounts.isAvailable()) {
        mounts.tmpfs(home.url("other"));
        home.file("other/fine");
    }
    scan();

    const CleanResult result = clean();
    EXPECT_THAT(reasonsIn(result),
                ElementsAre("No usable Trash on the volume of this item: " + home.url("c/a").text()));
    EXPECT_TRUE(home.exists("c/a"));
    EXPECT_EQ(result.cleanedItems.size(), candidates.size() - 1);
}

TEST_F(CleaningServiceTest, WhatCannotBeReadOrMovedFailsAndLeavesNoRecord) {
    for (const char* path : {"c/item/.closed/a", "c/item/a", "other/a"}) {
        home.file(path);
    }
    const UnprivilegedUser user(home);
    scan();
    ASSERT_EQ(chmod(home.url("c/item/.closed").path().c_str(), 0), 0);
    ASSERT_EQ(chmod(home.url("other").path().c_str(), 0500), 0);

    EXPECT_THAT(reasonsIn(clean()), ElementsAre(unreadable + home.url("c/item/.closed").text(),
                                                "Permission denied: " + home.url("other/a").text()));
    EXPECT_THAT(home.names(trashedFiles + "/../info"), IsEmpty());
}

TEST(CleaningService, ATrashFolderThatRefusesIsNamedInPlaceOfTheItem) {
    for (const char* refusing : {"files", "info"}) {
        SCOPED_TRACE(refusing);
        CleanupFixture f;
        f.home.file("c/a");
        f.home.folder(".local/share/Trash/files");
        f.home.folder(".local/share/Trash/info");
        const UnprivilegedUser user(f.home);
        f.scan();
        const std::string folder = std::string(".local/share/Trash/") + refusing;
        ASSERT_EQ(chmod(f.home.url(folder).path().c_str(), 0500), 0);

        EXPECT_THAT(reasonsIn(f.clean()), ElementsAre("Permission denied: " + f.home.url(folder).text()));
        EXPECT_TRUE(f.home.exists("c/a"));
        ASSERT_EQ(chmod(f.home.url(folder).path().c_str(), 0700), 0);
        EXPECT_THAT(f.home.names(".local/share/Trash/info"), IsEmpty());
    }
}

TEST(CleaningService, JudgesTheNewestDateByWhatTheScanCounted) {
    const std::tuple<const char*, double, bool, bool> cases[] = {
        {"c/item/a", 1.0, false, true},
        {"c/item/a", 1.5, false, false},
        {"c/item/.git/a", 99, false, true},
        {"c/item/.git/a", 99, true, false},
        {"c/item/x.app/sub/a", 99, false, true},
        {"c/item/x.app/sub/a", 99, true, false},
        {"c/item/x.xcodeproj/a", 99, false, false},
        {"c/item/link", 99, true, true},
    };
    for (const auto& [path, shift, includesAll, isCleaned] : cases) {
        CleanupFixture fixture;
        for (const char* file : {"a", ".git/a", "x.app/sub/a", "x.xcodeproj/a"}) {
            fixture.home.file(std::string("c/item/") + file);
        }
        fixture.home.link("c/item/link", fixture.home.url());
        fixture.locations[0].includesHiddenFiles = fixture.locations[0].includesPackageDescendants =
            includesAll;
        fixture.scan();
        fixture.home.setModified(path, fixture.candidates[0].lastModified->unixSeconds() + shift);
        EXPECT_EQ(fixture.clean().cleanedItems.size() == 1, isCleaned) << path << " + " << shift;
    }
}

TEST(CleaningService, AllowsExactlyAsManyItemsAsTheLimits) {
    // Three descendants count; the link and the hidden and packaged ones make seven that are visited.
    const std::tuple<std::int64_t, std::optional<std::int64_t>, bool> cases[] = {
        {3, 7, true}, {2, 7, false},         {3, 6, false},  {3, {}, true},
        {7, 1, true}, {INT64_MAX, {}, true}, {-5, {}, false}};
    for (const auto& [descendants, traversal, isCleaned] : cases) {
        CleanupFixture fixture;
        for (const char* file : {"c/item/a", "c/item/b", "c/item/x.app/a", "c/item/.git/a"}) {
            fixture.home.file(file);
        }
        fixture.home.link("c/item/link", fixture.home.url());
        fixture.scan(descendants, traversal);
        const std::vector refusal{"Refusing to clean because validation exceeded the scanned item limit: " +
                                  fixture.home.url("c/item").text()};
        EXPECT_EQ(reasonsIn(fixture.clean()), isCleaned ? std::vector<std::string>() : refusal)
            << descendants;
    }
}

TEST_F(CleaningServiceTest, OnlyTheSameItemBackInItsPlaceFailsTheVerification) {
    home.file("c/remade");
    home.file("c/stayed");
    scan();
    files.afterTrashing = [&](const TrashedItem& item) {
        item.url.displayName() == "remade" ? void(home.file("c/remade"))
                                           : home.rename(trashedFiles + "/stayed", "c/stayed");
    };
    EXPECT_THAT(reasonsIn(clean()), ElementsAre("Could not verify cleanup operation after it completed: " +
                                                home.url("c/stayed").text()));
}

TEST_F(CleaningServiceTest, CancellingFinishesTheItemInHandAndTouchesNoOther) {
    for (const char* path : {"c/1", "c/2", "c/3"}) {
        home.file(path);
    }
    scan();
    atLastMoment("c/2", [&] { stop.request_stop(); });

    const CleanResult result = clean();
    EXPECT_TRUE(result.wasCancelled);
    EXPECT_THAT(result.cleanedItems, SizeIs(2));
    EXPECT_THAT(result.failedItems, IsEmpty());
    EXPECT_THAT(home.names("c"), ElementsAre("3"));
}

} // namespace
} // namespace korvane::testing
