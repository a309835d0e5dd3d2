#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Cleanup/CleanupPresenter.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <QSignalSpy>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Role = CandidateListModel::Role;

/// The page on the live engine and a temporary home.
struct CleanupPageTest : ::testing::Test {
    // The page as the user reaches it: past the first run, on the cleanup section.
    CleanupPageTest() {
        dependencies.defaults->set("korvane.macOnboardingCompleted.v1", "true");
        dashboard.reloadSettings();
        dashboard.select(MacDashboardSection::cleanup);
        page.setDashboard(&dashboard);
    }
    ~CleanupPageTest() override {
        page.setDashboard(nullptr);
        EXPECT_TRUE(eventually([this] { return viewModel().isSettled(); }));
    }

    CleanerViewModel& viewModel() { return *dependencies.cleanerViewModel; }
    CandidateListModel& rows() { return *page.candidates(); }
    DashboardPresenter& confirmation() { return dashboard; }

    void oldFiles(std::initializer_list<const char*> paths) {
        std::size_t size = 40'960;
        for (const char* path : paths)
            home.file(path, size -= 4096);
        home.makeOld();
    }

    void scan() {
        page.startCleanupScan();
        ASSERT_TRUE(eventually([this] { return viewModel().isSettled(); }));
    }

    QVariant data(int row, Role role) { return rows().data(rows().index(row), role); }

    int rowNamed(const QString& name) {
        for (int row = 0; row < rows().rowCount(); ++row)
            if (data(row, Role::NameRole) == name)
                return row;
        return -1;
    }

    std::vector<std::string> trashed() const { return home.names(".local/share/Trash/files"); }

    TemporaryHome home;
    std::shared_ptr<UserDefaults> defaults =
        std::make_shared<UserDefaults>(home.url("settings/Korvane.conf"));
    MacCleanerDashboardDependencies dependencies = MacCleanerDashboardDependencies::live(
        defaults, [this] { return std::make_shared<const FileManager>(home.layout()); },
        [] { return std::vector<AppCacheRunningApplicationIdentity>(); },
        CleanupAuditStore(home.url("audit/log.json")));
    KorvaneTheme theme;
    CopyContext copy;
    DashboardPresenter dashboard{dependencies, theme, copy};
    CleanupPresenter page;
};

} // namespace

TEST_F(CleanupPageTest, ShowsTheStateOfTheRoad) {
    oldFiles({".cache/a", ".cache/b"});
    page.startCleanupScan();
    EXPECT_EQ(page.pageState(), "scanning");
    ASSERT_TRUE(eventually([this] { return viewModel().isSettled(); }));
    EXPECT_EQ(page.pageState(), "review");
    EXPECT_EQ(page.listSubtitle().left(8), "2 items ");
    EXPECT_EQ(rows().rowCount(), 2);
}

TEST_F(CleanupPageTest, TickingChangesOnlyThatRowAndKeepsOpenDetails) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    scan();
    const int a = rowNamed("a");
    const int b = rowNamed("b");
    rows().toggleDetails(a);
    const bool wasSelected = data(b, Role::SelectedRole).toBool();

    QSignalSpy changed(&rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows(), &QAbstractItemModel::modelReset);
    rows().toggle(b);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), b);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), b);
    EXPECT_NE(data(b, Role::SelectedRole).toBool(), wasSelected);
    EXPECT_TRUE(data(a, Role::ExpandedRole).toBool());
    // An unselected row says so in words; a selected one through its state.
    EXPECT_TRUE(data(b, Role::AccessibleLabelRole).toString().endsWith(wasSelected ? ", Not selected" : "."));
}

TEST_F(CleanupPageTest, SnoozingTakesOutOneRowAndLeavesTheRest) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    scan();
    rows().toggleDetails(rowNamed("c"));
    QSignalSpy removed(&rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&rows(), &QAbstractItemModel::modelReset);
    rows().ignore(rowNamed("b"), "oneDay");
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(rowNamed("b"), -1);
    EXPECT_TRUE(data(rowNamed("c"), Role::ExpandedRole).toBool());
    EXPECT_EQ(page.ignoredCandidateCount(), 1);
    // A choice the candidate does not offer is refused.
    rows().ignore(rowNamed("c"), "forever");
    EXPECT_NE(rowNamed("c"), -1);
}

TEST_F(CleanupPageTest, GroupsWithHeadersThatSelectTheirSection) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    viewModel().selection().clearSelection();
    page.setGroupingIndex(1);
    ASSERT_EQ(rows().rowCount(), 3);
    EXPECT_EQ(data(0, Role::KindRole), "section");
    EXPECT_EQ(data(0, Role::SectionTitleRole), "User Caches");
    EXPECT_EQ(data(0, Role::SectionStateRole), "none");
    rows().toggleSection(0);
    EXPECT_EQ(data(0, Role::SectionStateRole), "all");
    EXPECT_EQ(data(0, Role::SectionToggleNameRole), "Deselect all in User Caches");
    EXPECT_EQ(page.visibleSelectionState(), "all");
    EXPECT_EQ(page.visibleToggleTitle(), "Clear Visible");
}

TEST_F(CleanupPageTest, HiddenSelectionsAreCountedAndCanBeDeselected) {
    oldFiles({".cache/alpha", ".cache/beta"});
    scan();
    viewModel().selection().selectAllCandidates();
    page.setSearchText("alpha");
    EXPECT_EQ(rows().rowCount(), 1);
    EXPECT_EQ(page.hiddenSelectedCount(), 1);
    EXPECT_TRUE(page.selectionPillText().endsWith(" · includes 1 hidden item"));
    page.deselectHiddenCandidates();
    EXPECT_EQ(page.hiddenSelectedCount(), 0);
    EXPECT_EQ(viewModel().selection().selectedCount(), 1);

    page.setSearchText("nothing like it");
    EXPECT_FALSE(page.hasVisibleCandidates());
    page.resetCandidateFilters();
    EXPECT_EQ(rows().rowCount(), 2);
}

TEST_F(CleanupPageTest, ConfirmingMovesExactlyWhatTheDialogCounted) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    scan();
    CandidateSelection& selection = viewModel().selection();
    selection.clearSelection();
    EXPECT_FALSE(page.detail()->canMoveSelectedToTrash());
    page.beginMoveSelectedToTrash();
    EXPECT_FALSE(confirmation().isShowingCleanConfirmation());

    selection.setCandidate(*rows().candidateAt(rowNamed("a")), true);
    selection.setCandidate(*rows().candidateAt(rowNamed("b")), true);
    page.beginMoveSelectedToTrash();
    ASSERT_TRUE(confirmation().isShowingCleanConfirmation());
    EXPECT_TRUE(
        confirmation().moveToTrashConfirmationMessageText().startsWith("This will move 2 selected items"));

    // Cancel moves nothing and keeps the selection.
    confirmation().cancelMoveSelectedToTrash();
    EXPECT_FALSE(confirmation().pendingCleanSelection());
    EXPECT_EQ(selection.selectedCount(), 2);
    EXPECT_THAT(trashed(), IsEmpty());

    // What is ticked after the dialog opened does not move.
    page.beginMoveSelectedToTrash();
    selection.setCandidate(*rows().candidateAt(rowNamed("c")), true);
    confirmation().confirmMoveSelectedToTrash();
    ASSERT_TRUE(eventually([this] { return viewModel().isSettled(); }));
    EXPECT_THAT(trashed(), ElementsAre("a", "b"));
    EXPECT_EQ(page.detail()->statusKind(), "result");
}

TEST_F(CleanupPageTest, ListsWhatFailedUnderTheError) {
    oldFiles({".cache/a", ".cache/b"});
    scan();
    viewModel().selection().selectAllCandidates();
    home.write(".cache/b", "changed since the scan");
    page.beginMoveSelectedToTrash();
    confirmation().confirmMoveSelectedToTrash();
    ASSERT_TRUE(eventually([this] { return viewModel().isSettled(); }));

    EXPECT_EQ(page.detail()->statusKind(), "error");
    EXPECT_EQ(page.detail()->statusText(), "Some items could not be cleaned. Review the result details.");
    const QVariantList failed = page.detail()->failedItems();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].toMap()["name"], "b");
    EXPECT_FALSE(failed[0].toMap()["reason"].toString().isEmpty());
    // What the run came to opens the card, above the message; the run is on record.
    EXPECT_EQ(page.detail()->statusLead(), "1 moved to Trash, 1 failed");

    // An undo that cannot put its item back, as something took the item's place, tells of the restore.
    home.write(".cache/a", "a new file in its place");
    viewModel().restoreCleanedItems({viewModel().lastCleanResult()->cleanedItems.at(0).candidate.id});
    ASSERT_TRUE(eventually([this] { return viewModel().isSettled(); }));
    EXPECT_EQ(page.detail()->statusKind(), "error");
    EXPECT_EQ(page.detail()->statusLead(), "0 restored, 1 failed");

    // A new scan forgets it.
    scan();
    EXPECT_EQ(page.detail()->statusLead(), "");
}

TEST_F(CleanupPageTest, AFailedItemIsReadWithThePathItNamesAsItIs) {
    oldFiles({".cache/a\nb"});
    scan();
    viewModel().selection().selectAllCandidates();
    home.write(".cache/a\nb", "changed since the scan");
    page.beginMoveSelectedToTrash();
    confirmation().confirmMoveSelectedToTrash();
    ASSERT_TRUE(eventually([this] { return viewModel().isSettled(); }));

    const QVariantList failed = page.detail()->failedItems();
    ASSERT_EQ(failed.size(), 1);
    const QString shown = failed[0].toMap()["reason"].toString();
    const QString spoken = failed[0].toMap()["spokenReason"].toString();
    EXPECT_TRUE(shown.endsWith(u"/.cache/a\\nb\u2069"_qs)) << shown.toStdString();
    EXPECT_TRUE(spoken.endsWith(u"/.cache/a\nb"_qs)) << spoken.toStdString();
    EXPECT_FALSE(spoken.contains(u'\u2068')) << spoken.toStdString();
}

TEST_F(CleanupPageTest, PreviewFollowsTheSelection) {
    oldFiles({".cache/a"});
    scan();
    CleanupDetailPresenter& detail = *page.detail();
    viewModel().selection().clearSelection();
    EXPECT_THAT(detail.confidenceChips(), IsEmpty());
    EXPECT_EQ(detail.reportCells()[0].toMap()["role"], "neutral");
    EXPECT_EQ(detail.previewTint(), Palette::light().ink4);

    viewModel().selection().selectAllCandidates();
    ASSERT_EQ(detail.confidenceChips().size(), 1);
    EXPECT_EQ(detail.confidenceChips()[0].toMap()["text"], "Safe · 1");
    EXPECT_EQ(detail.reportCells()[0].toMap()["role"], "accent");
    EXPECT_EQ(detail.reportCells()[1].toMap()["value"], KorvaneCopy().byteSizeText(0));
    EXPECT_EQ(detail.reportCells()[2].toMap()["value"], detail.reportCells()[0].toMap()["value"]);
    EXPECT_EQ(detail.categoryRows().size(), 1);
    EXPECT_TRUE(detail.remainingCategoriesLine().isEmpty());
}

TEST_F(CleanupPageTest, SafetyChecksCountTheLatestScan) {
    const auto texts = [this] {
        std::vector<QString> result;
        for (const QVariant& row : page.detail()->safetyChecks())
            result.push_back(row.toMap()["text"].toString());
        return result;
    };
    EXPECT_THAT(texts(), ElementsAre("Protected paths are excluded during scans",
                                     "Symlinks are verified during scans", "Trash-first is the default"));
    home.link(".cache/link", home.url(".cache"));
    home.makeOld();
    scan();
    EXPECT_THAT(texts(), ElementsAre("Protected path exclusion policy applied", "1 symlink excluded",
                                     "Trash-first is the default"));
}

TEST(CleanupPageValues, RoundsPercentagesAndShortensHomePaths) {
    const std::vector<std::pair<double, int>> cases{{0, 0},      {0.004, 0},   {0.005, 1}, {0.125, 13},
                                                    {0.994, 99}, {0.995, 100}, {1.0, 100}, {std::nan(""), 0}};
    for (const auto& [fraction, percent] : cases)
        EXPECT_EQ(percentOf(fraction), percent) << fraction;

    const FileURL home("/home/ana");
    EXPECT_EQ(abbreviatedPath(FileURL("/home/ana/.cache/pip"), home), "~/.cache/pip");
    EXPECT_EQ(abbreviatedPath(FileURL("/home/anabel/x"), home), "/home/anabel/x");
    EXPECT_EQ(abbreviatedPath(FileURL("/media/disk/cache"), home), "/media/disk/cache");
}

} // namespace korvane::testing
