#include "CleanerCore/Scan/StorageProfiles.h"
#include "CleanerCore/Scan/StorageScanner.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum CleanupScanMode;

std::vector<std::string> describe(const std::vector<ScanLocation>& locations, const FileURL& home) {
    std::vector<std::string> rows;
    for (const ScanLocation& row : locations) {
        EXPECT_EQ(row.includesHiddenFiles, row.includesPackageDescendants);
        rows.push_back(
            row.rootURL.relativePath(home) + " | " + row.displayName + " | " +
            std::string(rawValue(row.category)) + ' ' + std::string(rawValue(row.safety)) +
            (row.isSelectedByDefault ? " selected" : "") + (row.minimumModificationAge == day ? " day" : "") +
            (row.includesHiddenFiles ? " all" : "") +
            (row.appCacheContext ? " of " + row.appCacheContext->possibleBundleIdentifier.value_or("?")
                                 : ""));
    }
    return rows;
}

std::vector<std::string> rowsOf(CleanupScanMode mode, const HomeLayout& layout,
                                bool directModeAvailable = true) {
    return describe(StorageProfiles::locations(mode, FileManager(layout), directModeAvailable), layout.home);
}

TEST(StorageProfiles, AnOrdinaryLinuxHomeYieldsCandidatesInEveryMode) {
    const TemporaryHome home;
    for (const char* cache :
         {".cache/browser", ".cache/pip", ".var/app/org.example.App/cache", "snap/editor/common/.cache",
          ".npm/_cacache", ".local/share/pnpm/store", ".var/app/org.no.Cache/data", ".local/state"}) {
        home.file(std::string(cache) + "/blob");
    }
    home.link(".var/app/org.linked.App", home.url(".var/app/org.example.App"));
    home.link(".gradle/caches", home.url(".npm/_cacache"));
    home.link(".cargo", home.folder("../cargo/registry/cache").appending("../.."));
    home.makeOld();

    const char* flatpak = ".var/app/org.example.App/cache | App Container Cache: org.example.App | "
                          "appContainerCaches manualReview all of org.example.App";
    const char* snap = "snap/editor/common/.cache | App Container Cache: editor | appContainerCaches "
                       "manualReview all of editor";
    EXPECT_THAT(rowsOf(standard, home.layout()),
                ElementsAre(".cache | ~/.cache | userCaches safe selected day"));
    EXPECT_THAT(rowsOf(aggressive, home.layout()),
                ElementsAre(".cache | ~/.cache | userCaches caution all", flatpak, snap));
    EXPECT_THAT(
        rowsOf(direct, home.layout()),
        ElementsAre(".cache | ~/.cache | userCaches manualReview day all", flatpak, snap,
                    ".cache/pip | pip Cache | packageManagerCaches manualReview day all",
                    ".npm/_cacache | npm Cache | packageManagerCaches manualReview day all",
                    ".local/share/pnpm/store | pnpm Store | packageManagerCaches manualReview day all"));
    EXPECT_EQ(rowsOf(direct, home.layout(), false), rowsOf(standard, home.layout()));

    const FileManager files(home.layout());
    for (const auto& [mode, blobs] : {std::pair(standard, 2), {aggressive, 4}, {direct, 6}}) {
        const auto locations = StorageProfiles::locations(mode, files, true);
        const auto report = StorageScanner(files, {}).scan(locations, Date::now());
        EXPECT_EQ(report.totalBytes(), blobs * 4096);
        EXPECT_EQ(report.scannedRoots, rootURLsOf(locations));
        EXPECT_THAT(report.candidates,
                    ::testing::Contains(::testing::Field(&CleanupCandidate::id,
                                                         "userCaches:" + home.url(".cache/browser").path())));
    }
}

TEST(StorageProfiles, AHomeWithALibraryGetsItsRowsToo) {
    const TemporaryHome home;
    for (const char* folder : {"Library/Caches/pip", ".cache", "Library/Developer/Xcode/Archives",
                               "Library/Containers/com.example.app/Data/Library/Caches",
                               "Library/Containers/com.apple.mail/Data/Library/Caches",
                               "Library/Group Containers/group.com.example.shared/Library/Caches",
                               "Library/Developer/CoreSimulator/Devices/A1/data/Library/Caches"}) {
        home.folder(folder);
    }
    EXPECT_THAT(
        rowsOf(standard, home.layout()),
        ElementsAre(
            "Library/Caches | ~/Library/Caches | userCaches safe selected day",
            ".cache | ~/.cache | userCaches safe selected day",
            "Library/Logs | ~/Library/Logs | userLogs safe selected day",
            "Library/Developer/Xcode/DerivedData | Xcode DerivedData | xcodeDerivedData caution day",
            "Library/Developer/CoreSimulator/Caches | Simulator Caches | simulatorCaches caution day"));
    EXPECT_THAT(
        rowsOf(direct, home.layout()),
        ElementsAre(
            "Library/Caches | ~/Library/Caches | userCaches caution all",
            ".cache | ~/.cache | userCaches manualReview day all",
            "Library/Logs | ~/Library/Logs | userLogs caution all",
            "Library/Developer/Xcode/DerivedData | Xcode DerivedData | xcodeDerivedData caution all",
            "Library/Developer/CoreSimulator/Caches | Simulator Caches | simulatorCaches caution all",
            "Library/Developer/Xcode/iOS DeviceSupport | Xcode iOS DeviceSupport | xcodeDeviceSupport "
            "manualReview day all",
            "Library/Containers/com.example.app/Data/Library/Caches | App Container Cache: com.example.app | "
            "appContainerCaches manualReview all of com.example.app",
            "Library/Group Containers/group.com.example.shared/Library/Caches | Group Container Cache: "
            "group.com.example.shared | groupContainerCaches manualReview all of com.example.shared",
            "Library/Developer/CoreSimulator/Devices/A1/data/Library/Caches | Simulator Device Cache: A1 | "
            "simulatorCaches manualReview all",
            "Library/Developer/Xcode/Archives | Xcode Archives | buildArchives manualReview day all",
            "Library/Caches/pip | pip Cache | packageManagerCaches manualReview day all"));
}

TEST(StorageProfiles, ACacheVariableCannotTurnTheUsersFilesIntoCandidates) {
    const TemporaryHome home;
    home.folder("Documents");
    home.link("Pictures", home.folder("large/photos"));
    for (const FileURL& cache : {home.url(), home.url("Documents"), home.url("large"),
                                 home.folder("../cache"), home.url("missing")}) {
        EXPECT_THAT(rowsOf(direct, HomeLayout::make(home.url(), {.cacheHome = cache.path()})), IsEmpty())
            << cache.text();
    }

    home.folder(".cache");
    const auto moved = HomeLayout::make(home.url(), {.cacheHome = home.folder("var/cache").path()});
    EXPECT_THAT(rowsOf(direct, moved),
                ElementsAre("var/cache | ~/var/cache | userCaches manualReview day all",
                            ".cache | ~/.cache | developerToolCaches manualReview day all"));

    home.link("Downloads", home.folder(".cache/downloads"));
    EXPECT_THAT(rowsOf(direct, home.layout()), IsEmpty());
}

TEST(StorageProfiles, TheApplicationsOwnScopeHoldsNoOtherProgramsCache) {
    const TemporaryHome home;
    home.folder(".cache/other");
    const FileManager files(HomeLayout::make(home.url(), {.temporaryFolder = home.url("tmp").path()}));
    const char* temporary = "tmp | Temporary Files | temporaryFiles caution day all";
    EXPECT_THAT(describe(StorageProfiles::appSandboxLocations(files), home.url()), ElementsAre(temporary));
    home.folder(".cache/Korvane");
    EXPECT_THAT(describe(StorageProfiles::appSandboxLocations(files), home.url()),
                ElementsAre(".cache/Korvane | App Caches | appSandboxCaches safe selected all", temporary));
}

} // namespace
} // namespace korvane::testing
