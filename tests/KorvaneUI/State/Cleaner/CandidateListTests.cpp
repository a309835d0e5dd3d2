#include "KorvaneUI/State/Cleaner/CandidateSelection.h"
#include "Support/Qt/QtTesting.h"

#include <QSignalSpy>

namespace korvane::testing {
namespace {

using enum CleanupCategory;
using enum CleanupSafety;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

CleanupCandidate item(const std::string& path, CleanupCategory category, CleanupSafety safety, int size) {
    return CleanupCandidate::make(
        {.url = FileURL(path), .category = category, .sizeBytes = size, .safety = safety});
}

const CleanupCandidate thumbnails = item("/u/ann/thumbnails", userLogs, safe, 10);
const CleanupCandidate cache = item("/u/ann/cache", userLogs, safe, 5);
const CleanupCandidate build = item("/u/Projets Été/build", customFolder, manualReview, 900);
const CleanupCandidate browser = item("/u/flat/gpu", appContainerCaches, caution, 70)
                                     .withAppCacheContext(AppCacheContext::container(
                                         AppCacheContainerKind::appContainer, "org.example.Wombat"));

ScanReport reportOf(std::vector<CleanupCandidate> candidates) {
    return ScanReport::make({.candidates = std::move(candidates), .hasCompletedScan = true});
}

} // namespace

struct CandidateListTest : ::testing::Test {
    /// "id/title: name name", a section a line.
    std::vector<std::string> lines(AppLanguage language = AppLanguage::english) const {
        std::vector<std::string> lines;
        for (const CandidateListSection& section : list.candidateSections(language)) {
            lines.push_back(section.id + '/' + section.title.toStdString() + ':');
            for (const CleanupCandidate* candidate : section.candidates) {
                lines.back() += ' ' + candidate->displayName;
            }
        }
        return lines;
    }

    CandidateList list{reportOf({build, cache, browser, thumbnails, cache})};
    CandidateSelection selection{list};
};

TEST_F(CandidateListTest, GroupsInTheOrderOfTheCasesAndSumsByCategory) {
    EXPECT_THAT(lines(), ElementsAre("flat.all/: thumbnails cache gpu build"));
    list.setCandidateGroupingMode(CandidateListGroupingMode::category);
    EXPECT_THAT(lines(), ElementsAre("category.userLogs/User Logs: thumbnails cache",
                                     "category.appContainerCaches/App Container Caches: gpu",
                                     "category.customFolder/Custom Folder: build"));
    list.setCandidateGroupingMode(CandidateListGroupingMode::safety);
    list.setCandidateCategoryFilter(customFolder);
    EXPECT_THAT(lines(AppLanguage::korean), ElementsAre("safety.manualReview/수동 확인: build"));
    list.setCandidateSafetyFilter(safe);
    EXPECT_THAT(lines(), IsEmpty());

    EXPECT_THAT(list.availableCategoryFilters(), ElementsAre(userLogs, appContainerCaches, customFolder));
    EXPECT_EQ(list.categorySummaries(), (std::vector<CleanupCategorySummary>{
                                            {customFolder, 900}, {appContainerCaches, 70}, {userLogs, 15}}));
}

TEST_F(CandidateListTest, FindsEveryWordInWhatIsShownAboutACandidate) {
    const struct {
        const char* text;
        CandidateIDs found;
        AppLanguage language = AppLanguage::english;
    } cases[] = {
        {"CACHÉ ann", {cache.id}},
        {" \t\u3000", {thumbnails.id, cache.id, build.id, browser.id}},
        {"  ete\u00A0projets ", {build.id}},
        {"caution", {browser.id}},
        {"diagnostic thumb", {thumbnails.id}},
        {"wombat", {browser.id}},
        {"wombat build-", {}},
        {"진단", {}},
        {"진단", {thumbnails.id, cache.id}, AppLanguage::korean},
    };
    for (const auto& [text, found, language] : cases) {
        list.setCandidateSearchText(text);
        EXPECT_EQ(list.visibleCandidateIDs(language), found) << text;
    }
}

// A long list is folded in pieces on several threads: every piece is searched, each row in its place.
TEST_F(CandidateListTest, FindsTheRowsOfALongListInEveryPiece) {
    std::vector<CleanupCandidate> many;
    CandidateIDs accented;
    for (int index = 0; index < 20000; ++index) {
        const bool marked = index % 4999 == 0;
        many.push_back(item("/u/f" + std::to_string(index % 37) + (marked ? "/Élan " : "/plain ") +
                                std::to_string(index),
                            userLogs, safe, 1));
        if (marked)
            accented.insert(many.back().id);
    }
    const ScanReport report = reportOf(many);
    list.setReport(report, CandidateList::Filters::clear);
    list.setCandidateSearchText("elan");
    EXPECT_EQ(list.visibleCandidateIDs(AppLanguage::english), accented);
    list.setCandidateSearchText("plain 19999");
    EXPECT_EQ(list.visibleCandidateIDs(AppLanguage::english), CandidateIDs{many.back().id});
}

TEST_F(CandidateListTest, ANewReportDropsWhatNoLongerApplies) {
    list.setCandidateGroupingMode(CandidateListGroupingMode::safety);
    list.setCandidateSearchText("ann");
    list.setCandidateCategoryFilter(customFolder);
    list.setCandidateSafetyFilter(safe);
    EXPECT_THAT(lines(), IsEmpty());
    selection.setCandidates(std::array{&cache, &build}, true);

    list.setReport(reportOf({browser, cache}), CandidateList::Filters::keep);
    EXPECT_EQ(list.candidateCategoryFilter(), std::nullopt);
    EXPECT_EQ(list.candidateSafetyFilter(), safe);
    EXPECT_THAT(lines(), ElementsAre("safety.safe/Safe: cache"));
    EXPECT_THAT(selection.selectedIDs(), ElementsAre(cache.id));
    EXPECT_EQ(selection.selectedBytes(), 5);

    list.setReport(reportOf({}), CandidateList::Filters::keep);
    EXPECT_EQ(list.candidateSearchText(), "");
    EXPECT_EQ(list.candidateGroupingMode(), CandidateListGroupingMode::safety);
    EXPECT_FALSE(selection.allCandidatesSelected());
}

TEST_F(CandidateListTest, SelectsOneASectionOrAllAndSaysSoOnlyOnAChange) {
    const QSignalSpy changes(&selection, &CandidateSelection::changed);
    const CleanupCandidate stranger = item("/elsewhere", userLogs, safe, 1);
    const std::array logs{&thumbnails, &cache};
    selection.setCandidate(stranger, true);
    selection.setCandidate(cache, true);
    selection.setCandidate(cache, true);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(selection.selectionState(logs), SectionSelectionState::some);

    selection.toggleSelection(logs);
    EXPECT_EQ(selection.selectionState(logs), SectionSelectionState::all);
    EXPECT_FALSE(selection.selectionContainsNonSafe());
    selection.toggleSelection(std::array{&thumbnails, &stranger, &cache});
    EXPECT_FALSE(selection.hasSelection());
    EXPECT_EQ(selection.selectionState({}), SectionSelectionState::none);

    selection.selectAllCandidates();
    EXPECT_TRUE(selection.allCandidatesSelected());
    EXPECT_TRUE(selection.selectionContainsNonSafe());
}

TEST_F(CandidateListTest, CountsAndDeselectsWhatTheFiltersHide) {
    selection.selectAllCandidates();
    list.setCandidateCategoryFilter(userLogs);
    const auto snapshot = selection.selectionSnapshot(list.visibleCandidateIDs(AppLanguage::english));
    EXPECT_EQ(snapshot.hiddenSelectedCount, 2);
    EXPECT_EQ(snapshot.bytes, 985);
    EXPECT_EQ(selection.hiddenSelectedCount(list.candidateSections(AppLanguage::english)), 2);

    selection.deselectHiddenCandidates(AppLanguage::english);
    EXPECT_EQ(selection.selectedIDs(), (CandidateIDs{thumbnails.id, cache.id}));
    list.setReport(reportOf({build, cache}), CandidateList::Filters::keep);
    EXPECT_EQ(selection.makeSelectionPreview(&snapshot).bytes, 905);
}

} // namespace korvane::testing
