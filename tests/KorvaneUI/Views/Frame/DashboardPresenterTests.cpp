#include "Host/Files.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "Support/Privileges.h"

#include <QFontDatabase>

#include <filesystem>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using Phase = CleanerViewModel::Phase;

TEST_F(DashboardTest, RoutesByOnboardingAccessAndPhase) {
    oldFiles({".cache/a"});
    auto& dashboard = presenter();
    EXPECT_EQ(dashboard.contentPage(), "onboarding");
    EXPECT_FALSE(dashboard.showsAccessCard());
    EXPECT_FALSE(dashboard.showsAccessButton());

    dashboard.completeOnboarding();
    EXPECT_TRUE(dashboard.onboardingCompleted());
    EXPECT_EQ(defaults->string("korvane.macOnboardingCompleted.v1"), "true");
    settle();
    EXPECT_EQ(model().phase(), Phase::ready);
    EXPECT_EQ(dashboard.contentPage(), "cleanup");
    // The home can be listed, so this build needs no further access.
    EXPECT_FALSE(dashboard.showsAccessCard());
}

TEST_F(DashboardTest, AScanWithNothingToCleanSaysSo) {
    home.folder(".cache");
    auto& dashboard = reviewing();
    EXPECT_EQ(dashboard.contentPage(), "preScan");
    scan();
    EXPECT_EQ(dashboard.contentPage(), "noCandidates");
    EXPECT_EQ(dashboard.permissionSkippedCount(), 0);
}

TEST_F(DashboardTest, AScanThatCouldReadNothingSaysWhy) {
    onboarded();
    oldFiles({".cache/closed/data"});
    const UnprivilegedUser user(home);
    ASSERT_EQ(chmod(home.url(".cache/closed").path().c_str(), 0), 0);
    auto& dashboard = reviewing();
    scan();
    EXPECT_EQ(dashboard.contentPage(), "allSkipped");
    EXPECT_EQ(dashboard.permissionSkippedCount(), 1);
    QStringList paths;
    for (const QVariant& row : dashboard.skippedItemsDetail()["rows"].toList())
        paths.append(row.toMap()["path"].toString());
    EXPECT_TRUE(paths.contains("~/.cache/closed")) << paths.join(u' ').toStdString();
    ASSERT_EQ(chmod(home.url(".cache/closed").path().c_str(), 0700), 0);
}

TEST_F(DashboardTest, AnUnlistableHomeIsShownInTheFileManager) {
    onboarded();
    home.folder(".config");
    const UnprivilegedUser user(home);
    ASSERT_EQ(chmod(home.url().path().c_str(), 0300), 0);
    auto& dashboard = presenter();
    // The probe lists the home on a worker, so the card waits for its answer and does not flash before it.
    EXPECT_FALSE(dashboard.showsAccessCard());
    ASSERT_TRUE(eventually([&] { return dashboard.showsAccessCard(); }));
    EXPECT_EQ(dashboard.fullDiskAccessStatus(), MacFullDiskAccessStatus::needsReview);
    EXPECT_EQ(dashboard.accessButtonTitle(), "Open Home Folder");
    dashboard.pressAccessButton();
    EXPECT_THAT(fake.opened, ElementsAre(home.url()));

    ASSERT_EQ(chmod(home.url().path().c_str(), 0700), 0);
    dashboard.openFullDiskAccessSettings();
    EXPECT_TRUE(dashboard.showsAccessCard()) << "The activation waited for the listing";
    ASSERT_TRUE(eventually([&] { return !dashboard.showsAccessCard(); }));
    EXPECT_FALSE(dashboard.showsAccessButton());
}

TEST_F(DashboardTest, CopiedPathsAreOneALineAndNothingIsCopiedForNone) {
    auto& dashboard = presenter();
    dashboard.copyPathsToPasteboard({});
    EXPECT_THAT(fake.copied, IsEmpty());
    dashboard.copyPathsToPasteboard({"~/a b", "/srv/<b>c"});
    EXPECT_THAT(fake.copied, ElementsAre("~/a b\n/srv/<b>c"));
}

TEST_F(DashboardTest, TheStoreBuildAsksForTheHomeFolderFirst) {
    oldFiles({".cache/a"});
    auto& dashboard = reviewing(storeBuild);
    EXPECT_EQ(dashboard.contentPage(), "homeAccess");
    EXPECT_TRUE(dashboard.showsAccessCard());
    EXPECT_EQ(dashboard.accessButtonTitle(), "Grant Access");
    EXPECT_EQ(dashboard.accessButtonSymbol(), "lock.open");
    EXPECT_FALSE(dashboard.scanButtonEnabled());
    EXPECT_EQ(dashboard.scanButtonTitle(), "Grant Access to Scan");
    EXPECT_EQ(dashboard.scanButtonToolTip(), "Grant home folder access before starting a scan.");

    // Without a grant nothing scans, and the old results go.
    dashboard.startCleanupScan();
    EXPECT_EQ(model().phase(), Phase::idle);

    fake.chosenFolders = {home.url("Documents")};
    home.folder("Documents");
    EXPECT_FALSE(dashboard.chooseHomeFolder());
    EXPECT_EQ(fake.panels.back().prompt, "Select Home Folder");

    dashboard.startInsightsScan();
    EXPECT_EQ(dashboard.insights().phase(), MacInsightsViewModel::Phase::idle);

    fake.chosenFolders = {home.url()};
    EXPECT_TRUE(dashboard.chooseHomeFolder());
    // The grant starts both scans.
    EXPECT_EQ(dashboard.insights().phase(), MacInsightsViewModel::Phase::scanning);
    settle();
    EXPECT_EQ(dashboard.contentPage(), "cleanup");
    EXPECT_FALSE(dashboard.showsAccessCard());
    EXPECT_EQ(dashboard.accessButtonTitle(), "Change Access");
    EXPECT_EQ(dashboard.scanButtonToolTip(), "Start New Scan");
    EXPECT_TRUE(dashboard.insights().report().hasCompletedScan);

    dashboard.revokeHomeAccess();
    EXPECT_EQ(dashboard.insights().phase(), MacInsightsViewModel::Phase::idle);
    EXPECT_FALSE(dashboard.insights().report().hasCompletedScan);
}

TEST_F(DashboardTest, StoredModesAreKeptOrMadeValidForTheBuild) {
    defaults->set("korvane.macScanMode", "aggressive");
    EXPECT_EQ(presenter().cleanupScanMode(), CleanupScanMode::aggressive);
    EXPECT_FALSE(defaults->string("korvane.didApplyDirectDistributionDefaultScanMode"));

    presenter_.reset();
    defaults->set("korvane.macScanMode", "direct");
    EXPECT_EQ(presenter(storeBuild).cleanupScanMode(), CleanupScanMode::standard);
}

TEST_F(DashboardTest, TheConfirmationFreezesTheSelectionAndMovesExactlyIt) {
    onboarded();
    // The mode that a fresh direct build starts in, where caches are reviewed by hand.
    defaults->set("korvane.macScanMode", "direct");
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    auto& dashboard = presenter();
    scan();
    ASSERT_EQ(model().report().candidates.size(), 3U);
    model().selection().clearSelection();
    dashboard.beginMoveSelectedToTrash();
    EXPECT_FALSE(dashboard.isShowingCleanConfirmation());
    model().selection().setCandidate(model().report().candidates[0], true);
    model().selection().setCandidate(model().report().candidates[1], true);

    dashboard.beginMoveSelectedToTrash();
    ASSERT_TRUE(dashboard.isShowingCleanConfirmation());
    const QString message = dashboard.moveToTrashConfirmationMessageText();
    EXPECT_THAT(message.toStdString(), HasSubstr("This will move 2 selected items"));
    EXPECT_THAT(message.toStdString(), HasSubstr("Preview: Confidence summary: 0 safe items, 0 review items, "
                                                 "2 manual items. Cleanup moves items to Trash only."));
    EXPECT_EQ(message.count(QStringLiteral("\n\n")), 1);

    // What the dialog counted is what moves, whatever changes under it.
    model().selection().selectAllCandidates();
    EXPECT_EQ(dashboard.moveToTrashConfirmationMessageText(), message);
    dashboard.confirmMoveSelectedToTrash();
    EXPECT_FALSE(dashboard.pendingCleanSelection());
    settle();
    EXPECT_EQ(trashed().size(), 2U);
    EXPECT_EQ(model().report().candidates.size(), 1U);
    EXPECT_EQ(dashboard.contentPage(), "success");

    dashboard.dismissCleanupSuccess();
    EXPECT_EQ(dashboard.contentPage(), "cleanup");

    // Undo brings them back.
    dashboard.restoreLastCleanResult();
    settle();
    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_EQ(model().report().candidates.size(), 3U);
}

TEST_F(DashboardTest, CancellingTheConfirmationMovesNothing) {
    onboarded();
    oldFiles({".cache/a"});
    auto& dashboard = presenter();
    scan();
    model().selection().selectAllCandidates();
    dashboard.beginMoveSelectedToTrash();
    dashboard.cancelMoveSelectedToTrash();
    EXPECT_FALSE(dashboard.isShowingCleanConfirmation());
    EXPECT_FALSE(dashboard.pendingCleanPreview());

    // A confirmation that comes after the cancel finds nothing to move.
    dashboard.confirmMoveSelectedToTrash();
    settle();
    EXPECT_THAT(trashed(), IsEmpty());
    EXPECT_EQ(model().phase(), Phase::ready);
}

TEST_F(DashboardTest, RevealingSelectsTheItemOrOpensItsFolderOrSaysWhy) {
    auto& dashboard = presenter();
    const FileURL item = home.file("Documents/a.txt");
    dashboard.revealInFinder(item);
    ASSERT_EQ(fake.selected.size(), 1U);
    EXPECT_THAT(fake.selected[0], ElementsAre(item));
    EXPECT_FALSE(dashboard.finderRevealNotice());

    // Without a file manager that selects, its folder opens, never the item itself. The path, on a line of
    // its own, stands in an isolate, so that a right-to-left one stays at the left as the sentence above it.
    fake.fileManagerAnswers = false;
    dashboard.revealInFinder(item);
    EXPECT_THAT(fake.opened, ElementsAre(home.url("Documents")));
    ASSERT_TRUE(dashboard.finderRevealNotice());
    EXPECT_EQ(
        dashboard.finderRevealNotice()->message,
        u"No file manager could select the item, so its folder was opened.\n\u2068~/Documents/a.txt\u2069"_qs);

    fake.opened.clear();
    dashboard.revealInFinder(home.url("Documents/gone.txt"));
    EXPECT_THAT(fake.opened, ElementsAre(home.url("Documents")));
    ASSERT_TRUE(dashboard.finderRevealNotice());
    EXPECT_EQ(dashboard.finderRevealNotice()->title, "Opened Parent Folder");
    EXPECT_EQ(
        dashboard.finderRevealNotice()->message,
        u"The item no longer exists, so the parent folder was opened.\n\u2068~/Documents/gone.txt\u2069"_qs);
    // Read out, the path is itself, neither isolated nor marked.
    EXPECT_EQ(dashboard.finderRevealNotice()->spokenMessage,
              u"The item no longer exists, so the parent folder was opened.\n~/Documents/gone.txt"_qs);

    dashboard.revealInFinder(home.url("Gone/gone.txt"));
    EXPECT_FALSE(dashboard.finderRevealNotice());
    ASSERT_TRUE(dashboard.finderRevealAlert());
    EXPECT_EQ(dashboard.finderRevealAlert()->title, "Could Not Open in File Manager");
    EXPECT_THAT(dashboard.finderRevealAlert()->message.toStdString(), HasSubstr("~/Gone/gone.txt"));
    EXPECT_THAT(dashboard.alertSpokenMessage().toStdString(), HasSubstr("\n~/Gone/gone.txt"));
    EXPECT_FALSE(dashboard.alertSpokenMessage().contains(u'\u2068'));
}

// On a desktop without a file manager the opener starts, then finds nothing to open the folder with.
TEST_F(DashboardTest, AFolderThatNothingOpenedIsSaidWithItsPath) {
    onboarded();
    auto& dashboard = presenter();
    fake.fileManagerAnswers = false;
    fake.folderOpenFailsLater = true;
    dashboard.revealInFinder(home.file("Documents/a.txt"));
    ASSERT_TRUE(dashboard.finderRevealNotice());
    ASSERT_TRUE(eventually([&] { return dashboard.finderRevealAlert().has_value(); }));
    EXPECT_FALSE(dashboard.finderRevealNotice());
    EXPECT_EQ(dashboard.finderRevealAlert()->title, "Could Not Open in File Manager");
    EXPECT_THAT(dashboard.finderRevealAlert()->message.toStdString(), HasSubstr("~/Documents/a.txt"));
    dashboard.dismissAlert();

    // The access card's button, which opens the home folder.
    dashboard.openFullDiskAccessSettings();
    ASSERT_TRUE(eventually([&] { return dashboard.finderRevealAlert().has_value(); }));
    dashboard.dismissAlert();

    // A saved export, whose folder is the next best thing to showing the file: it was asked for, its reveal
    // was not, so no failure follows it; the notice says where the file is.
    oldFiles({".cache/a"});
    scan();
    fake.saveLocation = home.url("out.csv");
    dashboard.exportCleanupScanResult("csv", true);
    settle();
    ASSERT_TRUE(eventually([&] { return dashboard.finderRevealNotice().has_value(); }));
    EXPECT_THAT(fake.opened.back(), home.url());
    EXPECT_FALSE(dashboard.finderRevealAlert());
    EXPECT_THAT(dashboard.finderRevealNotice()->message.toStdString(), HasSubstr("~/out.csv"));
}

TEST_F(DashboardTest, ARefusedFolderStaysInTheAlertAfterALaterSuccess) {
    onboarded();
    auto& dashboard = presenter();
    fake.chosenFolders = {home.url("Missing"), home.folder("Projects"), home.url("AlsoMissing")};
    dashboard.addCustomScanFolders();
    ASSERT_EQ(fake.panels.size(), 1U);
    EXPECT_TRUE(fake.panels[0].severalFolders);
    EXPECT_EQ(fake.panels[0].prompt, "Add Folder");
    EXPECT_EQ(dependencies.customFolderStore->folders().size(), 1U);
    ASSERT_TRUE(dashboard.finderRevealAlert());
    EXPECT_EQ(dashboard.finderRevealAlert()->message.count(u'\n'), 1);
    // One scan, after all were tried.
    EXPECT_EQ(model().phase(), Phase::scanning);
    settle();

    presenter_.reset();
    fake.chosenFolders = {home.url("Missing")};
    presenter().addCustomScanFolders();
    EXPECT_TRUE(presenter().finderRevealAlert());
    EXPECT_NE(model().phase(), Phase::scanning);
}

TEST_F(DashboardTest, ExportsTheScanOffTheInterfaceThreadAndReportsAFailure) {
    onboarded();
    oldFiles({".cache/a"});
    auto& dashboard = presenter();
    // Nothing to export before a scan: no panel.
    dashboard.exportCleanupScanResult("csv", true);
    EXPECT_THAT(fake.panels, IsEmpty());

    scan();
    fake.saveLocation = home.url("out.csv");
    dashboard.exportCleanupScanResult("csv", true);
    ASSERT_EQ(fake.panels.size(), 1U);
    EXPECT_THAT(fake.panels[0].suggestedName.toStdString(), HasSubstr("-redacted"));
    EXPECT_TRUE(fake.panels[0].suggestedName.endsWith(".csv"));
    // In the home folder, not wherever the program was started.
    EXPECT_EQ(fake.panels[0].startFolder, home.url());
    settle();
    EXPECT_FALSE(readFile(home.url("out.csv"), 1 << 20).empty());
    EXPECT_THAT(fake.selected.back(), ElementsAre(home.url("out.csv")));

    fake.saveLocation = home.url("no/such/folder/out.json");
    dashboard.exportCleanupScanResult("json", false);
    settle();
    ASSERT_TRUE(dashboard.finderRevealAlert());
    EXPECT_EQ(dashboard.finderRevealAlert()->title, "Export Failed");
    EXPECT_TRUE(
        dashboard.finderRevealAlert()->message.startsWith("Korvane could not save the scan results: "));
}

TEST_F(DashboardTest, TheRailOffersOnlyPagesThatExist) {
    onboarded();
    auto& dashboard = presenter();
    QStringList ids;
    QStringList overflow;
    for (const QVariant& section : dashboard.railSections())
        (section.toMap()["overflow"].toBool() ? overflow : ids).append(section.toMap()["id"].toString());
    EXPECT_EQ(ids, QStringList({"dashboard", "cleanup", "reviewEvidence", "restoreHistory", "heatmap",
                                "largeFiles", "duplicates", "system", "settings"}));
    EXPECT_EQ(overflow, QStringList({"downloads", "security", "cpuAnalysis", "memoryAnalysis"}));
    EXPECT_EQ(dashboard.railOverflowTitle(), "More");
    // The home has its own "Scan now"; the toolbar offers one elsewhere.
    EXPECT_EQ(dashboard.section(), "dashboard");
    EXPECT_EQ(dashboard.contentPage(), "home");
    EXPECT_FALSE(dashboard.showsScanButton());
    EXPECT_TRUE(dashboard.offers("cleanup"));
    EXPECT_TRUE(dashboard.offers("settings"));
    // The iOS guide is routed, but no button leads there: choosing it opens the home page.
    EXPECT_FALSE(dashboard.offers("iosGuide"));
    dashboard.select("iosGuide");
    EXPECT_EQ(dashboard.section(), "dashboard");
    EXPECT_EQ(dashboard.contentPage(), "home");
    dashboard.select("restoreHistory");
    EXPECT_EQ(dashboard.contentPage(), "restoreHistory");
    EXPECT_TRUE(dashboard.offers("restoreHistory"));
    dashboard.select("cleanup");
    EXPECT_TRUE(dashboard.showsScanButton());
}

TEST_F(DashboardTest, AnUnsavableOnboardingFlagDoesNotHoldTheUserBack) {
    home.folder(".config/Korvane");
    auto& dashboard = presenter();
    // The settings file cannot be written where a folder stands in its place.
    std::filesystem::remove_all(home.url(".config/Korvane/Korvane.conf").path());
    std::filesystem::create_directories(home.url(".config/Korvane/Korvane.conf/x").path());
    dashboard.completeOnboarding();
    EXPECT_TRUE(dashboard.onboardingCompleted());
    EXPECT_FALSE(dashboard.settingsError().isEmpty());
    EXPECT_NE(dashboard.contentPage(), "onboarding");
}

// The rail's list is kept from one read to the next, and made again in each language that is chosen.
TEST_F(DashboardTest, TheRailIsRetitledInEachLanguage) {
    onboarded();
    auto& dashboard = presenter();
    const auto titles = [&] {
        QStringList found;
        for (const QVariant& section : dashboard.railSections())
            found.append(section.toMap()["title"].toString());
        return found;
    };
    const QStringList english = titles();
    EXPECT_EQ(titles(), english);
    // The window's texts hear of a new language first, and the rail's buttons may read the list then.
    QStringList readDuringTheChange;
    QObject::connect(&copy, &CopyContext::changed, [&] { readDuringTheChange = titles(); });
    for (const QString language : {"ko", "de", "ja", "en"}) {
        dashboard.setLanguage(language);
        EXPECT_EQ(readDuringTheChange, titles()) << language.toStdString();
        QStringList expected;
        for (const QVariant& section : dashboard.railSections()) {
            const auto id = fromRawValue<MacDashboardSection>(section.toMap()["id"].toString().toStdString());
            ASSERT_TRUE(id);
            expected.append(sectionTitle(*id, dashboard.appLanguage()));
        }
        EXPECT_EQ(titles(), expected) << language.toStdString();
        EXPECT_EQ(titles() == english, language == "en") << language.toStdString();
    }
}

TEST_F(DashboardTest, JapaneseAndBothChineseLanguagesAreDrawnInTheirOwnHanForms) {
    auto& dashboard = presenter();
    const QString latin = theme.fontFamily();
    if (!QFontDatabase::families().contains("Noto Sans CJK TC"))
        GTEST_SKIP() << "needs Noto Sans CJK";
    for (const auto& [language, family] :
         std::vector<std::pair<QString, QString>>{{"zh-Hant", "Noto Sans CJK TC"},
                                                  {"zh-Hans", "Noto Sans CJK SC"},
                                                  {"ja", "Noto Sans CJK JP"},
                                                  {"ko", latin},
                                                  {"en", latin}}) {
        dashboard.setLanguage(language);
        EXPECT_EQ(theme.fontFamily(), family) << language.toStdString();
    }
}

} // namespace
} // namespace korvane::testing
