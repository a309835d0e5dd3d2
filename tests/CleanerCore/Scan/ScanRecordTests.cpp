#include "CleanerCore/Scan/AppCacheContextEnricher.h"
#include "CleanerCore/Scan/CleanupScanMode.h"
#include "CleanerCore/Scan/ScanLocation.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "CleanerCore/Scan/StorageScanProgress.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

CleanupCandidate candidate(const char* path, std::int64_t size, CleanupSafety safety = CleanupSafety::safe) {
    return CleanupCandidate::make({.url = FileURL(path), .sizeBytes = size, .safety = safety});
}

std::vector<std::string> namesIn(const ScanReport& report) {
    std::vector<std::string> names;
    for (const auto& item : report.candidates) {
        names.push_back(item.displayName);
    }
    return names;
}

TEST(CleanupCandidate, DerivesItsIdNameAndSize) {
    const auto made = CleanupCandidate::make(
        {.url = FileURL("/u/Logs/x/../Tool/"), .category = CleanupCategory::userLogs, .sizeBytes = -5});
    EXPECT_EQ(made.id, "userLogs:/u/Logs/Tool");
    EXPECT_EQ(made.displayName, "Tool");
    EXPECT_EQ(made.sizeBytes, 0);
}

TEST(CleanupCandidate, NeedsManualReviewBySourceSafetyOrCategory) {
    using enum CleanupCategory;
    std::vector<CleanupCategory> byCategory;
    for (const auto category : allCases<CleanupCategory>()) {
        if (CleanupCandidate{.category = category, .safety = CleanupSafety::caution}.requiresManualReview()) {
            byCategory.push_back(category);
        }
    }
    EXPECT_THAT(byCategory,
                ElementsAre(developerToolCaches, packageManagerCaches, buildArchives, customFolder));
    EXPECT_TRUE(CleanupCandidate{.safety = CleanupSafety::manualReview}.requiresManualReview());
    EXPECT_TRUE(CleanupCandidate{.requiresManualReviewBySource = true}.requiresManualReview());
}

TEST(ScanReport, OrdersBySafetyThenSizeAndKeepsTies) {
    const auto report = ScanReport::make(
        {.candidates = {candidate("/caution", 10, CleanupSafety::caution), candidate("/small", 1),
                        candidate("/z", 7), candidate("/manual", 100, CleanupSafety::manualReview),
                        candidate("/a", 7)},
         .skippedItems = {{FileURL("/s"), "Empty item"}}});
    EXPECT_THAT(namesIn(report), ElementsAre("z", "a", "small", "caution", "manual"));
    EXPECT_EQ(report.totalBytes(), 125);

    EXPECT_EQ(report.replacingCandidates({}).skippedItems, report.skippedItems);
    const auto replaced =
        report.replacingCandidates({candidate("/a", 1), candidate("/b", 2)}, std::vector<SkippedItem>());
    EXPECT_THAT(namesIn(replaced), ElementsAre("b", "a"));
    EXPECT_TRUE(replaced.skippedItems.empty());
}

TEST(ScanReport, SurvivesJsonAndFillsInWhatOlderFilesLack) {
    auto full = candidate("/c/a b\xFF", 9);
    full.lastModified = Date{769161789.123456789};
    full.resourceIdentity = FileResourceIdentity{.isDirectory = false, .systemFileNumber = UINT64_MAX};
    full.appCacheContext = AppCacheContext::container(AppCacheContainerKind::appContainer, "org.example.App");
    const ScanReport report{
        Date{5}, {full, candidate("/c/b", 1)}, {{FileURL("/c/s"), "why"}}, {FileURL("/c")}, true};
    Json json = Json::parse(Json(report).dump());
    EXPECT_EQ(decode<ScanReport>(json), report);
    EXPECT_EQ(json["candidates"][1],
              Json::parse(R"({"id": "userCaches:/c/b", "url": "file:///c/b", "displayName": "b",
        "category": "userCaches", "sizeBytes": 1, "isSelectedByDefault": false, "safety": "safe",
        "requiresManualReviewBySource": false})"));

    std::swap(json["candidates"][0], json["candidates"][1]);
    json["candidates"][0]["requiresManualReviewBySource"] = nullptr;
    json.erase("hasCompletedScan");
    EXPECT_EQ(decode<ScanReport>(json), report);
    json.erase("scannedRoots");
    EXPECT_FALSE(decode<ScanReport>(json).hasCompletedScan);
}

TEST(CleanupCandidate, RefusesJsonOfTheWrongForm) {
    const std::pair<const char*, Json> damage[] = {
        {"safety", "Manual Review"},
        {"category", 0},
        {"sizeBytes", 1.5},
        {"sizeBytes", UINT64_MAX},
        {"url", nullptr},
        {"lastModified", 1e300},
        {"resourceIdentity", 3},
        {"isSelectedByDefault", 1},
    };
    for (const auto& [key, value] : damage) {
        Json json = candidate("/c/a", 1);
        json[key] = value;
        EXPECT_THROW(decode<CleanupCandidate>(json), DecodingError) << json;
    }
}

TEST(ScanReport, TellsHowFarItCoversAPath) {
    const ScanReport report{.scannedRoots = {FileURL("/u/Library/Caches/pip"), FileURL("/u/Library/Caches")}};
    EXPECT_EQ(report.coverage(FileURL("/u/Library/Caches")), ScanCoverage::full);
    EXPECT_EQ(report.coverage(FileURL("/u/Library")), ScanCoverage::partial);
    EXPECT_EQ(report.coverage(FileURL("/u/Library/CachesX")), ScanCoverage::none);

    EXPECT_TRUE(StoragePathContainment::isPath("/a/b", "/a/b/"));
    EXPECT_TRUE(StoragePathContainment::isPath("/a", "/"));
    EXPECT_FALSE(StoragePathContainment::isPath("/a/bc", "/a/b"));
}

TEST(ScanLocation, IsTidiedWhenMadeButNotWhenRead) {
    const auto location =
        ScanLocation::make({.rootURL = FileURL("/u/Caches/"), .minimumModificationAge = NAN});
    EXPECT_EQ(location.displayName, "Caches");
    EXPECT_EQ(location.minimumModificationAge, 0);

    Json json = location;
    EXPECT_EQ(decode<ScanLocation>(json), location);
    json["minimumModificationAge"] = -5;
    EXPECT_EQ(decode<ScanLocation>(json).minimumModificationAge, -5);
    json.erase("depth");
    EXPECT_THROW(decode<ScanLocation>(json), DecodingError);
}

TEST(StorageScanProgress, StaysInBounds) {
    const auto progress = StorageScanProgress::make(
        {.completedItems = -3, .totalItemsInCurrentLocation = -1, .fractionCompleted = NAN});
    EXPECT_EQ(progress, StorageScanProgress{.totalItemsInCurrentLocation = 0});
    EXPECT_EQ(decode<StorageScanProgress>(Json(progress)), progress);
    for (const auto& [fraction, percent] : {std::pair(0.125, 13), {0.0049, 0}, {1.7, 100}, {-0.2, 0}}) {
        EXPECT_EQ(StorageScanProgress::make({.fractionCompleted = fraction}).percentComplete(), percent);
    }
}

TEST(AppCacheContext, FindsTheOwnerInAContainersName) {
    using enum AppCacheContainerKind;
    const std::tuple<AppCacheContainerKind, const char*, std::optional<std::string>> cases[] = {
        {appContainer, " firefox\n", "firefox"},
        {appContainer, " \u00A0", std::nullopt},
        {groupContainer, "group.com.Example.App-2", "com.Example.App-2"},
        {groupContainer, "group.com.example", std::nullopt},
        {groupContainer, "GROUP.com.example.app", std::nullopt},
        {groupContainer, "group.Com.example.app", std::nullopt},
        {groupContainer, "group.com..app", std::nullopt},
        {groupContainer, "group.com.exa_mple.app", std::nullopt},
    };
    for (const auto& [kind, name, owner] : cases) {
        const auto context = AppCacheContext::container(kind, name);
        EXPECT_EQ(context.possibleBundleIdentifier, owner) << name;
        EXPECT_EQ(context.identitySource == AppCacheIdentitySource::unknown, !owner) << name;
    }
    EXPECT_EQ(AppCacheContext::container(appContainer, "com.example.").appContainerDisplayName(), "example");
    EXPECT_EQ(AppCacheContext::displayName("com.example. "), std::nullopt);
}

TEST(AppCacheContextEnricher, SaysWhetherEachOwnerRuns) {
    using enum AppCacheContainerKind;
    const auto in = [](AppCacheContainerKind kind, const char* name) {
        return candidate("/c/x", 1).withAppCacheContext(AppCacheContext::container(kind, name));
    };
    const std::vector<AppCacheRunningApplicationIdentity> running{
        {.displayName = "Ended",
         .bundleIdentifier = "com.example.app",
         .isTerminated = true,
         .isUserVisible = true},
        {.bundleIdentifier = "com.example.app", .processIdentifier = 1, .isUserVisible = true},
        {.displayName = " Best ",
         .bundleIdentifier = "COM.Example.App ",
         .processIdentifier = 2,
         .isUserVisible = true},
        {.displayName = "Later",
         .bundleIdentifier = "com.example.app",
         .processIdentifier = 3,
         .isUserVisible = true},
        {.displayName = "Nameless", .bundleIdentifier = " "},
    };
    const auto enriched = AppCacheContextEnricher::enrich(
        {in(appContainer, "com.example.app"), in(appContainer, "org.other"),
         in(groupContainer, "group.org.other.app"), in(groupContainer, "team"), candidate("/c/plain", 1)},
        running);

    ASSERT_EQ(enriched.size(), 5U);
    EXPECT_EQ(enriched[0].appCacheContext,
              (AppCacheContext{appContainer, "com.example.app", "com.example.app", "COM.Example.App", "Best",
                               AppCacheRunningState::running, AppCacheIdentitySource::runningAppExactMatch}));
    EXPECT_EQ(enriched[1].appCacheContext->runningState, AppCacheRunningState::notRunning);
    EXPECT_EQ(enriched[2].appCacheContext->runningState, AppCacheRunningState::unknown);
    EXPECT_EQ(enriched[3].appCacheContext->runningState, AppCacheRunningState::unknown);
    EXPECT_EQ(enriched[4], candidate("/c/plain", 1));

    const auto afterQuit = AppCacheContextEnricher::enrich({enriched[0]}, {});
    EXPECT_EQ(afterQuit[0].appCacheContext->runningState, AppCacheRunningState::notRunning);
    EXPECT_EQ(afterQuit[0].appCacheContext->matchedRunningDisplayName, std::nullopt);
}

} // namespace
} // namespace korvane::testing
