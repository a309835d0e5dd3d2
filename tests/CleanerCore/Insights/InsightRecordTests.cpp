#include "CleanerCore/Insights/InsightRoots.h"
#include "CleanerCore/Insights/MacStorageInsightReport.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using enum DuplicateKeeperRecommendationReason;

const HomeLayout layout{.home = FileURL("/u"),
                        .cacheFolder = FileURL("/u/.cache"),
                        .dataFolder = FileURL("/u/.local/share"),
                        .userFolders = {{UserFolderKind::downloads, FileURL("/u/.cache/in")},
                                        {UserFolderKind::documents, FileURL("/u/Dokumente")},
                                        {UserFolderKind::movies, FileURL("/u/Videos")}}};

FileInsight file(const char* path, std::optional<Date> modified = {}, std::int64_t size = 0,
                 std::optional<std::int64_t> links = {}) {
    return FileInsight::make({.url = FileURL("/u").appending(path),
                              .sizeBytes = size,
                              .lastModified = modified,
                              .linkCount = links,
                              .kind = FileInsightKind::duplicate});
}

DuplicateFileGroup group(std::vector<FileInsight> files, const char* id = "g") {
    return DuplicateFileGroup::make({.id = id, .files = std::move(files)}, layout);
}

std::vector<std::string> namesIn(const auto& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.url.displayName());
    }
    return names;
}

TEST(FileInsight, DerivesItsTextsAndSurvivesJsonWhateverItsName) {
    const auto plain = file("Downloads/x/../a b", Date{5}, -1);
    EXPECT_EQ(plain.id, "duplicate:/u/Downloads/a b");
    EXPECT_EQ(plain.displayName, "a b");
    EXPECT_EQ(plain.parentPath, "/u/Downloads");
    EXPECT_EQ(plain.sizeBytes, 0);
    EXPECT_EQ(plain.cleanupCandidate(CleanupCategory::customFolder).id, "customFolder:/u/Downloads/a b");

    const auto odd = file("\xFE/\xFF");
    EXPECT_EQ(decode<FileInsight>(Json::parse(Json(odd).dump())), odd);
    EXPECT_FALSE(Json(odd).contains("linkCount"));
}

TEST(DuplicateFileGroup, RanksPlacesByNameAndByTheHomesOwnFolders) {
    const std::pair<const char*, int> cases[]{
        {"Downloads/Documents/a", 0}, {"Dokumente/a", 0},
        {"Library/Music/a", 1},       {"Videos/a", 1},
        {"Desktop/Downloads/a", 2},   {"documents/a", 2},
        {"Downloads/a", 3},           {".cache/in/a", 3},
        {"Library/Developer/a", 4},   {".local/share/app/Documents/a", 4},
        {".cache/Pictures/a", 4}};
    for (const auto& [path, rank] : cases) {
        EXPECT_EQ(DuplicateFileGroup::preferredLocationRank(layout.home.appending(path), layout), rank)
            << path;
    }
}

TEST(DuplicateFileGroup, ChoosesAndExplainsItsKeeper) {
    const struct {
        std::vector<FileInsight> files;
        std::vector<DuplicateKeeperRecommendationReason> reasons;
    } cases[]{
        {{file("Downloads/a", Date{1}), file("Dokumente/keep", Date{2})}, {preferredLocation}},
        {{file("a", Date{2}), file("keep", Date{1})}, {olderModificationDate}},
        {{file("a"), file("keep", Date{1})}, {olderModificationDate}},
        {{file("z"), file("keep")}, {deterministicPathTieBreak}},
        {{file("z", Date{1}), file("a", Date{2}), file("Library/a"), file("keep", Date{1})},
         {preferredLocation, olderModificationDate, deterministicPathTieBreak}},
        {{file("keep", Date{2}), file("keep", Date{1})}, {deterministicPathTieBreak}},
    };
    for (const auto& [files, reasons] : cases) {
        const FileInsight& keeper = files.back();
        EXPECT_EQ(
            group(files).keeperRecommendation(layout),
            (DuplicateKeeperRecommendation{"g", keeper.id, keeper.url.path(), std::ssize(files), reasons}))
            << files.front().id;
    }
    EXPECT_EQ(group({file("a")}).keeperRecommendation(layout), std::nullopt);
    EXPECT_TRUE(group({}).extraFiles().empty());

    const auto read = decode<DuplicateKeeperRecommendation>(
        Json::parse(R"({"groupID":"g","keeperID":"k","keeperPath":"/k","duplicateCount":-3,"reasons":[]})"));
    EXPECT_EQ(read, (DuplicateKeeperRecommendation{"g", "k", "/k", 0, {deterministicPathTieBreak}}));
}

TEST(DuplicateFileGroup, StillRanksAnApplicationsCopyLastWhenRebuilt) {
    auto rebuilt = group({file(".cache/Documents/cached", Date{1}), file("Downloads/download", Date{2}),
                          file("Dokumente/document", Date{3})});
    rebuilt.files.erase(rebuilt.files.begin());
    EXPECT_THAT(namesIn(DuplicateFileGroup::make(rebuilt, layout).files), ElementsAre("download", "cached"));
}

TEST(DuplicateFileGroup, MergesOnlyEntriesThatAreSurelyOneFile) {
    const auto numbered = [](const char* path, std::optional<std::uint64_t> volume, std::uint64_t number) {
        FileInsight result = file(path);
        result.resourceIdentity = {.systemFileNumber = number, .systemNumber = volume};
        return result;
    };
    EXPECT_THAT(
        namesIn(group({numbered("b", 1, 7), numbered("a", 1, 7), numbered("c", 2, 7), numbered("d", 1, 0),
                       numbered("e", 1, 0), numbered("f", {}, 7), numbered("g", {}, 7)})
                    .files),
        ElementsAre("a", "c", "d", "e", "f", "g"));
}

MacStorageInsightReport unsortedReport() {
    const std::vector files{file("undated", {}, 5), file("b", Date{2}, 5), file("a", Date{2}, 5),
                            file("old", Date{1}, 5), file("large", {}, 6)};
    return {
        .heatmapItems = {{.url = FileURL("/z"), .sizeBytes = 1},
                         {.url = FileURL("/a"), .sizeBytes = 1},
                         {.url = FileURL("/large"), .sizeBytes = 2}},
        .largeFiles = files,
        .downloadFiles = files,
        .duplicateGroups = {group({file("a", {}, 99, 2), file("five", {}, 5, 1)}, "frees-5"),
                            group({file("a"), file("linked", {}, 40, 2), file("ten", {}, 10)}, "frees-10")},
        .securityFindings = files,
        .skippedItems = {{FileURL("/b"), "Empty item"}, {FileURL("/a"), "Empty item"}}};
}

TEST(MacStorageInsightReport, OrdersItsListsAndSumsTheExtraCopies) {
    const auto report = MacStorageInsightReport::make(unsortedReport());
    EXPECT_THAT(namesIn(report.heatmapItems), ElementsAre("large", "z", "a"));
    EXPECT_THAT(namesIn(report.largeFiles), ElementsAre("large", "old", "a", "b", "undated"));
    EXPECT_EQ(report.downloadFiles, report.largeFiles);
    EXPECT_THAT(namesIn(report.securityFindings), ElementsAre("large", "undated", "b", "a", "old"));
    EXPECT_THAT(namesIn(report.skippedItems), ElementsAre("b", "a"));
    EXPECT_THAT(namesIn(report.duplicateExtraFiles()), ElementsAre("linked", "ten", "five"));
    EXPECT_EQ(report.duplicateReclaimableBytes(), 15);
    EXPECT_EQ(report.duplicateHardLinkedBytes(), 40);
    EXPECT_TRUE(report.hasHardLinkedDuplicates());
    EXPECT_FALSE(report.duplicateGroups[1].hasHardLinkedExtras());
}

TEST(MacStorageInsightReport, ReadsItsCurrentAndItsOlderForm) {
    const auto report =
        unsortedReport().replacingSystemSnapshot(MacStorageInsightReport::empty().systemSnapshot);
    Json json = report;
    EXPECT_EQ(decode<MacStorageInsightReport>(json), MacStorageInsightReport::make(report));

    json["scannedRoots"] = {"file:///u/Downloads"};
    EXPECT_FALSE(decode<MacStorageInsightReport>(json).hasCompletedScan);
    json.erase("hasCompletedScan");
    EXPECT_TRUE(decode<MacStorageInsightReport>(json).hasCompletedScan);
    json["scannedRoots"] = Json::array();
    EXPECT_FALSE(decode<MacStorageInsightReport>(json).hasCompletedScan);
    json["systemSnapshot"].erase("uptime");
    EXPECT_THROW(decode<MacStorageInsightReport>(json), DecodingError);
}

// The storage map's rows are drawn from these: a folder of the bytes FF FE and one named by the text
// "\xFF\xFE" must not read alike.
TEST(InsightDisplayPath, TellsBytesFromTheTextThatNamesThem) {
    const std::string bytes = insightDisplayPath(FileURL("/u/\xFF\xFE"), layout);
    const std::string text = insightDisplayPath(FileURL("/u/\\xFF\\xFE"), layout);
    EXPECT_NE(bytes, text);
    EXPECT_EQ(bytes.substr(0, 2), "~/");
    EXPECT_EQ(insightDisplayPath(FileURL("/u"), layout), "~");
    EXPECT_EQ(insightDisplayPath(FileURL("/elsewhere/a"), layout), "/elsewhere/a");
}

} // namespace
} // namespace korvane::testing
