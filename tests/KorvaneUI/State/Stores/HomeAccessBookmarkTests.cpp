#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "StoreFixture.h"

namespace korvane::testing {
namespace {

using ::testing::StartsWith;
using HomeAccess = StoreFixture;

constexpr const char* expired = "Home folder access bookmark expired and was cleared. Grant access again.";

TEST_F(HomeAccess, SurvivesARestartInAHomeWhoseNameIsNotUtf8) {
    const FileURL oddHome = home.folder("ann\xFF");
    const FileURL library = home.folder("ann\xFF/Library");
    const FileManager files(HomeLayout::forHome(oddHome));
    ASSERT_TRUE(HomeAccessBookmarkStore(defaults(), files, clock).grantAccess(library));

    const HomeAccessBookmark grant = HomeAccessBookmark::make(library, files, now);
    EXPECT_EQ(HomeAccessBookmarkStore(restart(), files).resolveBookmark(),
              (ResolvedHomeAccessBookmark{library, oddHome, false, grant}));
}

TEST_F(HomeAccess, IsGrantedOnlyForTheRealHomeOrItsLibrary) {
    const std::string notHome = "Select your current home folder or its Library folder only: ";
    const std::pair<FileURL, std::string> cases[] = {
        {home.file("file"), "Selected item is not a folder: "},
        {home.folder("Documents"), notHome},
        {home.url(".."), notHome},
        {home.link("Library", home.url()), notHome},
    };
    HomeAccessBookmarkStore store(defaults(), fileManager);
    ASSERT_TRUE(store.grantAccess(home.url("Documents/..")));
    for (const auto& [url, reason] : cases) {
        EXPECT_FALSE(store.grantAccess(url));
        EXPECT_EQ(messageOf(store), "Could not save home folder access bookmark: " + reason + url.text());
    }
    EXPECT_EQ(store.bookmark().value().fallbackPath, home.url());
    EXPECT_FALSE(HomeAccessBookmark::isAllowedGrantPath(FileURL("/"), FileURL("/")));
}

TEST_F(HomeAccess, OutlastsAMissingFolderButNotAReplacedOne) {
    HomeAccessBookmarkStore store(defaults(), fileManager);
    store.grantAccess(home.folder("Library"));
    home.rename("Library", "away");
    EXPECT_FALSE(store.resolveBookmark());
    EXPECT_THAT(messageOf(store), StartsWith("Could not resolve home folder access bookmark: No such file"));

    home.rename("away", "Library");
    EXPECT_TRUE(store.resolveBookmark());
    EXPECT_EQ(store.lastErrorMessage(), std::nullopt);

    home.awaitNextTick();
    home.remove("Library");
    home.folder("Library");
    blockWrites();
    EXPECT_FALSE(store.resolveBookmark());
    EXPECT_THAT(messageOf(store), StartsWith("Could not save home folder access bookmark: "));

    allowWrites();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(store.resolveBookmark());
        EXPECT_EQ(messageOf(store), expired);
    }
    EXPECT_FALSE(HomeAccessBookmarkStore(restart(), fileManager).bookmark());
}

TEST_F(HomeAccess, ExpiresWhenTheHomeIsAnotherOne) {
    HomeAccessBookmarkStore(defaults(), fileManager).grantAccess(home.url());
    const FileManager elsewhere(HomeLayout::forHome(home.folder("../bob")));
    HomeAccessBookmarkStore store(defaults(), elsewhere);
    EXPECT_FALSE(store.resolveBookmark());
    EXPECT_EQ(messageOf(store), expired);
}

TEST_F(HomeAccess, LoadsWithoutItsHomePathAndIsClearedWhenItsBookmarkIsDamaged) {
    defaults().set(HomeAccessBookmarkStore::defaultStorageKey,
                   R"({"fallbackPath":"/home/ann","bookmarkData":"anVuaw==","createdAt":1.5})");
    HomeAccessBookmarkStore store(defaults(), fileManager);
    EXPECT_EQ(store.bookmark(),
              (HomeAccessBookmark{FileURL("/home/ann"), FileURL("/home/ann"), "junk", {1.5}}));

    EXPECT_FALSE(store.resolveBookmark());
    EXPECT_THAT(messageOf(store),
                StartsWith("Could not resolve home folder access bookmark and cleared it."));
    EXPECT_EQ(defaults().string(HomeAccessBookmarkStore::defaultStorageKey), std::nullopt);
}

} // namespace
} // namespace korvane::testing
