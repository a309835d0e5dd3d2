#include "KorvaneUI/State/Insights/InsightsFixture.h"

namespace korvane::testing {

struct InsightsSelectionTest : InsightsTest {
    InsightsSelectionTest() {
        for (const char* path :
             {"Documents/k", "Downloads/x", "Downloads/y", "Downloads/setup.deb", ".local/share/app/big"}) {
            home.file(path);
        }
        home.makeOld();
        fakeReport = report({
            .largeFiles = {insight("Documents/k"), insight("Downloads/x"), insight(".local/share/app/big")},
            .downloadFiles = {insight("Downloads/x", FileInsightKind::download)},
            .duplicateGroups = {group("g", {"Documents/k", "Downloads/x", "Downloads/y"})},
            .securityFindings = {insight("Downloads/setup.deb", FileInsightKind::securitySignal)},
        });
    }
};

TEST_F(InsightsSelectionTest, OffersNeitherKeepersNorFindingsNorFilesOutsideTheUserFolders) {
    scan();
    EXPECT_THAT(names(model().selectableFiles(Section::largeFiles)), ElementsAre("Downloads/x"));
    EXPECT_THAT(model().selectableFiles(Section::security), IsEmpty());
    EXPECT_THAT(names(model().selectableFiles(Section::duplicates)),
                ElementsAre("Downloads/x", "Downloads/y"));
    const FileInsight keeper = *model().report().duplicateGroups[0].keeper();
    EXPECT_TRUE(model().isDuplicateKeeper(keeper));
    EXPECT_TRUE(model().duplicateKeeperRecommendation(keeper));
    EXPECT_FALSE(model().isDuplicateKeeper(model().report().largeFiles[0]));

    QSignalSpy changes(&model(), &MacInsightsViewModel::selectionChanged);
    for (const FileInsight& file :
         {keeper, model().report().securityFindings[0], insight(".local/share/app/big")}) {
        model().setSelected(file, true);
    }
    EXPECT_EQ(changes.count(), 0);
    model().selectAll(Section::security);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(model().hasSelection());
}

TEST_F(InsightsSelectionTest, CountsOneFileOnceForEachSectionThatListsIt) {
    scan();
    model().selectAll(Section::largeFiles);
    model().selectAll(Section::downloads);
    model().selectAll(Section::duplicates);
    EXPECT_EQ(model().selectedCount(), 4);
    EXPECT_EQ(model().selectedBytes(), 4 * model().report().downloadFiles[0].sizeBytes);
    EXPECT_EQ(model().selectedDuplicateCount(), 2);

    model().deselectAll(Section::largeFiles);
    EXPECT_EQ(model().selectedCount(), 3);
    EXPECT_THAT(names(model().selectedFiles(Section::downloads)), ElementsAre("Downloads/x"));
    const DuplicateFileGroup& group = model().report().duplicateGroups[0];
    EXPECT_EQ(model().duplicateSelectionState(group), DuplicateGroupSelectionState::all);
    model().setSelected(model().duplicateExtras(group)[0], false);
    EXPECT_EQ(model().duplicateSelectionState(group), DuplicateGroupSelectionState::partial);
    model().deselectExtras(group);
    EXPECT_EQ(model().duplicateSelectionState(group), DuplicateGroupSelectionState::none);
    EXPECT_EQ(model().selectedCount(), 1);
}

TEST_F(InsightsSelectionTest, KeepsWhatIsStillOfferedWhenAReportIsApplied) {
    scan();
    model().selectAll(Section::largeFiles);
    model().selectAll(Section::duplicates);
    ASSERT_EQ(model().selectedCount(), 3);
    fakeReport = report({.largeFiles = {insight("Downloads/x"), insight("Downloads/y")}});
    scan();
    EXPECT_THAT(names(model().selectedFiles(Section::largeFiles)), ElementsAre("Downloads/x"));
    EXPECT_EQ(model().selectedCount(), 1);

    fakeReport->securityFindings = {insight("Downloads/x", FileInsightKind::securitySignal)};
    scan();
    EXPECT_FALSE(model().hasSelection());

    model().selectAll(Section::largeFiles);
    model().updateHomeAccess();
    EXPECT_FALSE(model().hasSelection());
    EXPECT_EQ(model().phase(), InsightPhase::idle);
    EXPECT_FALSE(model().report().hasCompletedScan);
    EXPECT_THAT(model().files(Section::largeFiles), IsEmpty());
}

TEST_F(InsightsSelectionTest, TicksInADuplicateGroupRedrawOnlyThatGroup) {
    std::vector<DuplicateFileGroup> groups;
    for (int index = 0; index < 250; ++index) {
        const std::string folder = "Documents/" + std::to_string(index);
        home.file(folder + "/a");
        home.file(folder + "/b");
        groups.push_back(group(std::to_string(index), {folder + "/a", folder + "/b"}));
    }
    fakeReport = report({.duplicateGroups = groups});
    scan();
    const auto groupsBefore = model().duplicateReviewGroups();
    QSignalSpy resets(&model(), &MacInsightsViewModel::duplicateReviewGroupsReset);
    QSignalSpy patches(&model(), &MacInsightsViewModel::duplicateReviewGroupsChanged);

    model().selectExtras(model().duplicateReviewGroups()[7].group);
    ASSERT_EQ(patches.count(), 1);
    EXPECT_EQ(patches[0][0].value<std::vector<std::size_t>>(), std::vector<std::size_t>{7});
    for (std::size_t index = 0; index < groupsBefore.size(); ++index) {
        EXPECT_EQ(model().duplicateReviewGroups()[index] == groupsBefore[index], index != 7);
    }
    model().selectAll(Section::duplicates);
    model().setSelected(model().duplicateReviewGroups()[3].extras[0].file, false);
    model().deselectAll(Section::duplicates);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(patches.count(), 4);
}

// However the snapshot was patched, it equals one built afresh from its groups.
TEST(DuplicateReviewSnapshot, APatchedSnapshotEqualsOneBuiltAfresh) {
    const auto row = [](std::string id, bool selectable, bool selected) {
        return DuplicateReviewFilePresentation{
            .file = {.id = id, .sizeBytes = 10}, .isSelectable = selectable, .isSelected = selected};
    };
    const auto group = [](std::string id, std::vector<DuplicateReviewFilePresentation> extras) {
        DuplicateReviewGroupPresentation presentation{.group = {.id = id}};
        presentation.rows = extras;
        for (const auto& extra : extras) {
            presentation.extras.push_back(extra);
            if (extra.isSelectable) {
                presentation.selectableExtras.push_back(extra);
                if (extra.isSelected) {
                    presentation.selectedExtras.push_back(extra);
                    presentation.selectedExtraBytes += 10;
                }
            }
        }
        return presentation;
    };
    const std::vector before{group("1", {row("a", true, true)}), group("2", {row("b", true, false)}),
                             group("3", {row("c", true, true)})};
    const std::vector fresh{group("2", {row("b", true, true)})};
    const auto patched = DuplicateReviewSnapshot::make(before).updating(fresh);
    const auto built = DuplicateReviewSnapshot::make({before[0], fresh[0], before[2]});
    EXPECT_EQ(patched.groups, built.groups);
    EXPECT_EQ(patched.selectedFiles, built.selectedFiles);
    EXPECT_EQ(patched.selectedIDs, built.selectedIDs);
    EXPECT_EQ(patched.selectedBytes, 30);

    const auto relaid = DuplicateReviewSnapshot::make(before).updating({group("2", {row("z", true, true)})});
    EXPECT_EQ(relaid.groupIDByFileID.at("z"), "2");
    EXPECT_FALSE(relaid.groupIDByFileID.contains("b"));
}

} // namespace korvane::testing
