#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Insights/InsightSectionPresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <fstream>
#include <set>

namespace korvane::testing {
namespace {

struct InsightPagesTest : PageTest {
    static constexpr std::size_t copySize = 20u << 20;

    InsightPagesTest() {
        for (const char* folder : {"Documents/a.bin", "Downloads/b.bin", "Desktop/c.bin"})
            identical(folder);
        home.write("Downloads/setup.sh", "#!/bin/sh\necho hi\n");
        home.makeOld();
    }

    void identical(const char* path) {
        const FileURL url = home.folder(".").appending(path);
        home.folder(std::string(path).substr(0, std::string(path).find('/')));
        std::ofstream out(url.path(), std::ios::binary);
        const std::string block(1 << 20, 'k');
        for (std::size_t written = 0; written < copySize; written += block.size())
            out << block;
    }

    InsightSectionPresenter& section(const char* name) {
        endFirstRun();
        presenter.setDashboard(&*dashboard);
        presenter.setSection(name);
        return presenter;
    }

    void scan() {
        dashboard->startInsightsScan();
        settle();
        ASSERT_EQ(insights().phase(), MacInsightsViewModel::Phase::ready);
    }

    std::vector<std::string> trashed() const { return home.names(".local/share/Trash/files"); }

    std::int64_t insightEntries() {
        std::int64_t count = 0;
        for (const CleanupAuditEntry& entry : graph.auditRecorder->auditEntries())
            count += entry.source == CleanupAuditSource::macInsights;
        return count;
    }

    InsightSectionPresenter presenter;
};

TEST_F(InsightPagesTest, ThreeCopiesAreOneGroupWhoseKeeperCannotBeTickedAndCleaningTheExtrasRemovesIt) {
    InsightSectionPresenter& duplicates = section("duplicates");
    scan();
    DuplicateGroupListModel& groups = *duplicates.groups();
    ASSERT_EQ(groups.rowCount(), 1);
    const DuplicateGroupCardValues card = groups.cards().front();
    ASSERT_EQ(card.copies.size(), 3u);
    EXPECT_EQ(card.title, "Duplicate group 1 · 3 copies");
    EXPECT_EQ(card.copies[0].badgeText, "Keeper");
    EXPECT_FALSE(card.copies[0].isSelectionEnabled);
    EXPECT_EQ(card.copies[1].badgeText, "Extra copy");
    EXPECT_EQ(card.statusText, "0 selected / 2 selectable · 2 extra copies");
    EXPECT_EQ(duplicates.countSummary(), "1 duplicate groups · 3 files");
    EXPECT_FALSE(duplicates.canMoveToTrash());

    // The keeper's row ignores a tick; the group's button ticks both extras, in place.
    QSignalSpy resets(&groups, &QAbstractItemModel::modelReset);
    groups.toggleFile(0, 0);
    EXPECT_EQ(insights().selectedCount(), 0);
    groups.toggleGroup(0);
    EXPECT_EQ(insights().selectedCount(), 2);
    EXPECT_EQ(groups.cards().front().buttonTitle, "Clear group");
    EXPECT_EQ(groups.cards().front().statusText, "All 2 selectable extras selected · 2 extra copies");
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(duplicates.selectedCountCaption(), "2 selected extras will be moved to Trash");
    EXPECT_EQ(duplicates.toggleTitle(), "Clear");

    // Nothing moves until the dashboard's confirmation is answered.
    duplicates.beginMoveToTrash();
    ASSERT_TRUE(dashboard->isShowingInsightCleanConfirmation());
    EXPECT_EQ(dashboard->insightCleanConfirmationTitle(), "Move selected duplicate extras to Trash?");
    EXPECT_TRUE(
        dashboard->insightCleanConfirmationMessage().startsWith("This will move 2 selected duplicate"));
    EXPECT_THAT(trashed(), IsEmpty());
    dashboard->confirmInsightClean();
    settle();

    EXPECT_EQ(trashed().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(card.copies[0].file.url.path()));
    EXPECT_EQ(groups.rowCount(), 0);
    EXPECT_EQ(insightEntries(), 1);
    EXPECT_EQ(duplicates.messageKind(), "");
}

// The copies of a file share all but their folder, so a reader hears each with it.
TEST_F(InsightPagesTest, EachCopyOfADuplicateIsReadWithItsFolder) {
    InsightSectionPresenter& duplicates = section("duplicates");
    scan();
    ASSERT_EQ(duplicates.groups()->rowCount(), 1);
    std::set<QString> labels;
    for (const InsightFileRow& copy : duplicates.groups()->cards().front().copies) {
        EXPECT_TRUE(copy.accessibilityLabel.contains(copy.parentPath))
            << copy.accessibilityLabel.toStdString();
        labels.insert(copy.accessibilityLabel);
    }
    EXPECT_EQ(labels.size(), 3u);
}

TEST_F(InsightPagesTest, WithTheKeeperDeletedAfterTheScanNothingMoves) {
    InsightSectionPresenter& duplicates = section("duplicates");
    scan();
    ASSERT_EQ(duplicates.groups()->rowCount(), 1);
    duplicates.groups()->toggleGroup(0);
    std::filesystem::remove(duplicates.groups()->cards().front().copies[0].file.url.path());

    duplicates.beginMoveToTrash();
    dashboard->confirmInsightClean();
    settle();
    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_EQ(duplicates.messageKind(), "error");
    // Over the list, with what the move did.
    EXPECT_EQ(duplicates.messageCaption(), "0 moved to Trash, 2 failed");
    // Nothing left to move says so alone, with no outcome of the move before.
    std::filesystem::remove_all(home.url("Downloads").path());
    std::filesystem::remove_all(home.url("Desktop").path());
    if (!duplicates.canMoveToTrash())
        duplicates.groups()->toggleGroup(0);
    ASSERT_TRUE(duplicates.canMoveToTrash());
    duplicates.beginMoveToTrash();
    dashboard->confirmInsightClean();
    settle();
    EXPECT_EQ(duplicates.messageKind(), "error");
    EXPECT_EQ(duplicates.messageCaption(), "");

    scan();
    EXPECT_EQ(duplicates.messageCaption(), "");
}

// A folder replaced since the scan holds nothing that the scan saw, so its extra copy stays; the notice is in
// the interface's language.
TEST_F(InsightPagesTest, AnExtraInAReplacedFolderStaysAndTheNoticeFollowsTheLanguage) {
    InsightSectionPresenter& duplicates = section("duplicates");
    dashboard->setLanguage("ko");
    scan();
    duplicates.groups()->toggleGroup(0);
    ASSERT_EQ(insights().selectedCount(), 2);
    std::filesystem::rename(home.folder("Desktop").path(), home.folder(".").appending("Desktop.old").path());
    home.folder("Desktop");

    duplicates.beginMoveToTrash();
    dashboard->confirmInsightClean();
    settle();
    EXPECT_EQ(trashed().size(), 1u);
    EXPECT_EQ(insights().phase(), MacInsightsViewModel::Phase::finished);
    EXPECT_EQ(insights().errorMessage(),
              "선택한 항목 일부는 더 이상 정리할 수 없습니다. 스캔을 새로 고친 뒤 다시 검토하세요.");
}

TEST_F(InsightPagesTest, SecurityFindingsAreListedForReviewOnly) {
    InsightSectionPresenter& security = section("security");
    // Read before the scan, as the rail does at the launch.
    EXPECT_EQ(dashboard->railOverflowTitle(), "More");
    const QVariantList before = dashboard->railSections();
    scan();
    InsightFileListModel& files = *security.files();
    ASSERT_GE(files.rowCount(), 1);
    EXPECT_EQ(files.rows().front().badgeText, "Review only");
    // The rail's "More" and its security entry carry the count.
    const QString count = QString::number(files.rowCount());
    EXPECT_EQ(dashboard->securityBadgeCount(), files.rowCount());
    EXPECT_EQ(dashboard->railOverflowTitle(), "More · " + count);
    QStringList titles;
    for (const QVariant& entry : dashboard->railSections())
        titles.append(entry.toMap()["title"].toString());
    EXPECT_TRUE(titles.contains("Installer Review · " + count)) << titles.join(", ").toStdString();
    EXPECT_NE(dashboard->railSections(), before);
    EXPECT_FALSE(files.rows().front().isSelectionEnabled);
    EXPECT_FALSE(security.canToggle());
    files.toggle(0);
    security.toggleAll();
    EXPECT_EQ(insights().selectedCount(), 0);
    EXPECT_FALSE(security.canMoveToTrash());
    ASSERT_FALSE(security.safetyNotes().isEmpty());
    EXPECT_EQ(security.safetyNotes().front().toMap()["title"], "Interpreting Review Items");

    // Showing never opens the item itself.
    files.reveal(0);
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed.front().front(), files.rows().front().file.url);
}

TEST_F(InsightPagesTest, TheRouteFollowsTheInsightScan) {
    endFirstRun();
    dashboard->select("duplicates");
    EXPECT_EQ(dashboard->contentPage(), "insightPreScan");
    dashboard->startInsightsScan();
    EXPECT_EQ(dashboard->contentPage(), "insightProgress");
    settle();
    EXPECT_EQ(dashboard->contentPage(), "insightFiles");
}

TEST_F(InsightPagesTest, AFolderSkippedForAccessBringsTheChecklist) {
    insightWork.insightScanProvider = [this](const FileManager& fileManager,
                                             const InsightScanConfiguration& c, const std::stop_token& stop) {
        MacStorageInsightReport report = MacInsightsWork::defaultInsightScan(fileManager, c, stop);
        report.skippedItems.push_back(
            {.url = home.url("Documents/private"),
             .reason = "Permission denied: " + home.url("Documents/private").path()});
        return report;
    };
    InsightSectionPresenter& large = section("largeFiles");
    scan();
    EXPECT_EQ(large.permissionSkippedCount(), 1);
    const QVariantList steps = large.accessGuidanceSteps();
    // A review step for the kind of problem, then the grant and the rescan.
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps.front().toMap()["samplePaths"].toStringList(), QStringList({"~/Documents/private"}));
    EXPECT_TRUE(steps.back().toMap()["number"].toString().contains("3"));
}

// A page that goes from one section to another lists the new section's files in the model that its list
// already shows, reset once: a model made anew could come at the old one's address, and the list kept the
// old rows.
TEST_F(InsightPagesTest, AnotherSectionIsListedInTheSameModel) {
    InsightSectionPresenter& page = section("downloads");
    scan();
    InsightFileListModel* files = page.files();
    ASSERT_TRUE(files);
    const auto names = [&] {
        std::vector<std::string> listed;
        for (const InsightFileRow& row : files->rows())
            listed.push_back(row.file.displayName);
        std::ranges::sort(listed);
        return listed;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"b.bin", "setup.sh"}));
    QSignalSpy resets(files, &QAbstractItemModel::modelReset);
    page.setSection("security");
    ASSERT_EQ(page.files(), files);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"setup.sh"}));
    EXPECT_EQ(files->rowCount(), 1);
    page.setSection("duplicates");
    page.setSection("downloads");
    ASSERT_EQ(page.files(), files);
    EXPECT_EQ(names(), (std::vector<std::string>{"b.bin", "setup.sh"}));
}

} // namespace
} // namespace korvane::testing
