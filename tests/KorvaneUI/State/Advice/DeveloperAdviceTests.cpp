#include "KorvaneUI/State/Advice/DeveloperCleanupAdvisory.h"
#include "KorvaneUI/State/Advice/DeveloperProjectAdvisoryOpportunity.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using Advisory = DeveloperCleanupAdvisory;
using Opportunity = DeveloperProjectAdvisoryOpportunity;
using Level = DeveloperProjectActivityLevel;

constexpr Date now{800'000'000};

CleanupCandidate candidate(std::string_view path, std::optional<double> age = 0, std::int64_t size = 1) {
    return CleanupCandidate::make({.url = FileURL(path),
                                   .category = CleanupCategory::customFolder,
                                   .sizeBytes = size,
                                   .lastModified = age ? std::optional(now - *age) : std::nullopt});
}

TEST(DeveloperCleanupAdvisory, ExistsForDeveloperCategoriesOnly) {
    std::vector<std::string_view> advised;
    for (const auto category : allCases<CleanupCategory>()) {
        if (const auto advisory = Advisory::advisory(category, "/x", AppLanguage::english)) {
            EXPECT_EQ(rawValue(advisory->kind), rawValue(category));
            advised.push_back(rawValue(category));
        }
    }
    EXPECT_THAT(advised, ElementsAre("xcodeDerivedData", "simulatorCaches", "xcodeDeviceSupport",
                                     "developerToolCaches", "packageManagerCaches", "buildArchives"));
}

TEST(DeveloperCleanupAdvisory, TellsOneSimulatorDevicesCacheByItsPath) {
    const std::string devices = "/h/Library/Developer/CoreSimulator/Devices/";
    const std::pair<std::string, bool> cases[] = {
        {devices + "A1/data/Library/Caches", true},
        {devices + "A1/data/Library/Caches/app", true},
        {R"(\h\LIBRARY\developer\coresimulator\devices\A1\Data\library\caches)", true},
        {devices + "A1/data/Library/CachesOld", false},
        {devices + "data/Library/Caches", false},
        {"/data/Library/Caches" + devices + "A1", false},
        {"/h/Library/Developer/CoreSimulator/Caches/data/Library/Caches", false},
    };
    for (const auto& [path, isPerDevice] : cases) {
        EXPECT_EQ(
            Advisory::advisory(CleanupCategory::simulatorCaches, path, AppLanguage::english).value().kind,
            isPerDevice ? DeveloperCleanupAdvisoryKind::simulatorDeviceCaches
                        : DeveloperCleanupAdvisoryKind::simulatorCaches)
            << path;
    }
}

TEST(DeveloperCleanupAdvisory, CombinesItsSixTextsInOrder) {
    EXPECT_EQ(Advisory::of(DeveloperCleanupAdvisoryKind::buildArchives, AppLanguage::korean).title,
              "빌드 아카이브 안내");
    const Advisory advisory{.title = "a", .summary = "b", .impact = "d", .prerequisite = "e", .action = "f"};
    EXPECT_EQ(advisory.combinedText(), "a b  d e f");
}

TEST(ProjectOpportunity, IsAProjectsOwnFolderWithAKnownName) {
    const auto modules = candidate("/h/code/site/node_modules", day, 42);
    EXPECT_EQ(Opportunity::of(modules, now),
              (Opportunity{modules.id, DeveloperProjectArtifact::dependencyFolder, Level::recent,
                           FileURL("/h/code/site"), modules.url, "node_modules", 42, now - day, 1}));
    EXPECT_EQ(Opportunity::of(candidate("/h/app/PODS"), now).value().artifact,
              DeveloperProjectArtifact::podsFolder);

    for (const char* path : {"/h/.cache2/a/build", "/h/my.cache/build", "/h/Library/x/Caches/dist",
                             "/h/go/pkg/a/target", "/h/\xFF/.next"}) {
        EXPECT_TRUE(Opportunity::of(candidate(path), now)) << path;
    }
    for (const char* path :
         {"/h/a/builder", "/h/build/a", "/h/LIBRARY/developer/Xcode/build", "/h/.cache/a/b/build",
          "/h/go/pkg/mod/a/dist", "/usr/local/lib/node_modules", R"(/h/.gradle\\caches/build)"}) {
        EXPECT_FALSE(Opportunity::of(candidate(path), now)) << path;
    }
    auto cache = modules;
    cache.category = CleanupCategory::developerToolCaches;
    EXPECT_FALSE(Opportunity::of(cache, now));
}

TEST(ProjectOpportunity, AgesInWholeDays) {
    const std::tuple<std::optional<double>, Level, std::optional<std::int64_t>> cases[] = {
        {-2 * day, Level::recent, 0},    {30 * day - 1, Level::recent, 29},
        {30 * day, Level::stale, 30},    {90 * day - 1, Level::stale, 89},
        {90 * day, Level::inactive, 90}, {std::nullopt, Level::unknown, std::nullopt},
    };
    for (const auto& [age, level, days] : cases) {
        const auto opportunity = Opportunity::of(candidate("/p/build", age), now).value();
        EXPECT_EQ(opportunity.activityLevel, level) << days.value_or(-1);
        EXPECT_EQ(opportunity.ageInDays, days);
    }

    const auto old = Opportunity::of(candidate("/p/build", 1200 * day), now).value();
    EXPECT_EQ(old.activityGuidance(AppLanguage::english),
              "Last changed about 1200 days ago. Confirm whether the project is still active.");
    EXPECT_EQ(old.activityGuidance(AppLanguage::korean),
              "최근 수정이 약 1200일 전입니다. 오래된 프로젝트인지 먼저 확인하세요.");
}

TEST(ProjectOpportunity, ListsByActivityThenSizeThenPath) {
    const std::vector candidates{
        candidate("/undated/build", std::nullopt, 900), candidate("/fresh/build", day, 800),
        candidate("/p10/dist", 40 * day, 10),           candidate("/p2/dist", 50 * day, 10),
        candidate("/p2/notes", 99 * day, 10),           candidate("/p10/target", 31 * day, 20),
        candidate("/old/.build", 91 * day, 1),
    };
    const auto opportunities = Opportunity::opportunities(candidates, now);
    std::vector<std::string> paths;
    for (const auto& opportunity : opportunities) {
        paths.push_back(opportunity.candidatePath.path());
    }
    EXPECT_THAT(paths, ElementsAre("/old/.build", "/p10/target", "/p2/dist", "/p10/dist", "/fresh/build",
                                   "/undated/build"));
    EXPECT_EQ(Opportunity::projectCount(opportunities), 5);
    EXPECT_EQ(Opportunity::staleOrInactiveCount(opportunities), 4);
}

} // namespace
} // namespace korvane::testing
