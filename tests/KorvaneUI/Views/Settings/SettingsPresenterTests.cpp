#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/Home/HomePresenter.h"
#include "KorvaneUI/Views/Settings/SettingsPresenter.h"

#include <QSignalSpy>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace korvane::testing {
namespace {

using Phase = CleanerViewModel::Phase;

struct SettingsTest : DashboardTest {
    SettingsPresenter& settings(const MacDistributionRuntime& distribution = directBuild) {
        if (!page.dashboard()) {
            onboarded();
            presenter(distribution).select(MacDashboardSection::settings);
            page.setDashboard(&presenter(distribution));
        }
        return page;
    }
    ~SettingsTest() override { page.setDashboard(nullptr); }

    QString ignoredText(int row, IgnoredItemListModel::Role role) {
        auto* rows = settings().ignoredItems();
        return rows->data(rows->index(row), role).toString();
    }
    QStringList folderNames() {
        QStringList names;
        for (const QVariant& folder : settings().folders())
            names.append(folder.toMap()["name"].toString());
        return names;
    }

    SettingsPresenter page;
};

TEST_F(SettingsTest, TheSettingsSectionHasItsPageAndTheRailOffersIt) {
    auto& page = settings();
    EXPECT_EQ(presenter().contentPage(), "settings");
    EXPECT_EQ(presenter().section(), "settings");
    EXPECT_TRUE(presenter().offers("settings"));
    EXPECT_EQ(page.accessTitle(), "Readable home folder");
    ASSERT_TRUE(eventually([&] { return page.accessPillText() == "Check passed"; }));
    EXPECT_EQ(page.accessPillKind(), "safe");
    EXPECT_FALSE(page.showsRevoke());
    EXPECT_EQ(page.accessPanelTitle(), "Home folder status");
    EXPECT_FALSE(page.showsAccessGuidance());
    EXPECT_EQ(page.ignoredCount(), 0);

    // The home's "Manage in Settings" leads here.
    presenter().select(MacDashboardSection::dashboard);
    HomePresenter home;
    home.setDashboard(&presenter());
    home.manageInSettings();
    EXPECT_EQ(presenter().contentPage(), "settings");
    home.setDashboard(nullptr);
}

TEST_F(SettingsTest, TheAccessRowFollowsTheGrantInAnotherBuildAndRevokingItResetsTheScan) {
    oldFiles({".cache/a"});
    auto& page = settings(storeBuild);
    EXPECT_EQ(page.accessTitle(), "Selected folder access");
    EXPECT_EQ(page.accessDetail(), "Home bookmark or Settings review needed");
    EXPECT_EQ(page.accessPillText(), "User review");
    EXPECT_EQ(page.accessPillKind(), "neutral");
    EXPECT_FALSE(page.showsRevoke());
    EXPECT_EQ(page.accessPanelTitle(), "Home Folder Access");
    EXPECT_FALSE(page.accessPanelDetail().isEmpty());

    fake.chosenFolders = {home.url()};
    ASSERT_TRUE(presenter().chooseHomeFolder());
    settle();
    // The path stands in an isolate, so that a right-to-left folder leaves the sentence in its order.
    const QString path = isolatedName(QString::fromStdString(home.url().text()));
    EXPECT_EQ(page.accessDetail(), "Bookmark saved: " + path);
    EXPECT_EQ(page.accessPillText(), "Bookmark saved");
    EXPECT_EQ(page.accessPillKind(), "safe");
    EXPECT_TRUE(page.showsRevoke());
    EXPECT_TRUE(page.canRevoke());
    EXPECT_EQ(page.accessPanelDetail(), "");
    EXPECT_EQ(page.accessGrantedStatus(), "Access is saved for " + path);

    presenter().setLanguage("ko");
    EXPECT_EQ(page.accessDetail(), "북마크 저장됨: " + path);

    page.revokeAccess();
    EXPECT_FALSE(page.showsRevoke());
    EXPECT_EQ(page.accessPillText(), "사용자 확인");
    EXPECT_EQ(model().phase(), Phase::idle);
    EXPECT_TRUE(model().report().candidates.empty());
}

// The temporary home goes under a folder whose name holds a line feed and a right-to-left word.
struct OddlyNamedTemporaryFolder {
    OddlyNamedTemporaryFolder() {
        const std::string top =
            std::filesystem::canonical(std::filesystem::temp_directory_path()) / "korvane-settings-XXXXXX";
        std::string pattern = top;
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = std::filesystem::path(pattern) / "مجلد\nb";
        std::filesystem::create_directory(folder);
        if (const char* tmp = std::getenv("TMPDIR"))
            previous = tmp;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~OddlyNamedTemporaryFolder() {
        if (previous)
            setenv("TMPDIR", previous->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code ignored;
        std::filesystem::remove_all(folder.parent_path(), ignored);
    }
    std::filesystem::path folder;
    std::optional<std::string> previous;
};

struct OddlyNamedHomeSettingsTest : OddlyNamedTemporaryFolder, SettingsTest {};

TEST_F(OddlyNamedHomeSettingsTest, TheSavedFolderIsDrawnMarkedAndReadAsItIs) {
    auto& page = settings(storeBuild);
    fake.chosenFolders = {home.url()};
    ASSERT_TRUE(presenter().chooseHomeFolder());
    settle();
    const QString path = QString::fromStdString(home.url().text());
    ASSERT_TRUE(path.contains(u"مجلد\nb"_qs)) << path.toStdString();
    const QString drawn = isolatedName(path);
    ASSERT_TRUE(drawn.contains(u"مجلد\\nb"_qs)) << drawn.toStdString();
    for (const AppLanguage language : allCases<AppLanguage>()) {
        presenter().setLanguage(QString::fromLatin1(rawValue(language)));
        SCOPED_TRACE(rawValue(language));
        EXPECT_TRUE(page.accessDetail().contains(drawn)) << page.accessDetail().toStdString();
        EXPECT_TRUE(page.accessGrantedStatus().contains(drawn)) << page.accessGrantedStatus().toStdString();
        // The same sentence, with the folder in it as it is.
        EXPECT_EQ(page.accessSpokenDetail(), QString(page.accessDetail()).replace(drawn, path));
        EXPECT_EQ(page.accessSpokenGrantedStatus(), QString(page.accessGrantedStatus()).replace(drawn, path));
    }
    page.revokeAccess();
    EXPECT_EQ(page.accessSpokenDetail(), page.accessDetail());
    EXPECT_EQ(page.accessSpokenGrantedStatus(), "");
}

// Changing the mode or the access drops the scan, and with it a cleanup or a restore that runs.
TEST_F(SettingsTest, NeitherTheModeNorTheAccessChangesWhileACleanupOrARestoreRuns) {
    oldFiles({".cache/a", ".cache/b"});
    fake.chosenFolders = {home.url()};
    auto& page = settings();
    ASSERT_TRUE(presenter().chooseHomeFolder());
    settle();
    HomePresenter home;
    home.setDashboard(&presenter());
    EXPECT_TRUE(page.scanModeEnabled());
    EXPECT_TRUE(home.scanModeEnabled());

    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "cleanup");
        if (restore) {
            presenter().restoreLastCleanResult();
        } else {
            model().selection().selectAllCandidates();
            model().cleanSelectedCandidates(CleaningMode::moveToTrash);
        }
        ASSERT_EQ(model().phase(), restore ? Phase::restoring : Phase::cleaning);
        EXPECT_FALSE(page.scanModeEnabled());
        EXPECT_FALSE(home.scanModeEnabled());
        EXPECT_FALSE(page.canRevoke());
        page.chooseScanMode(1);
        home.chooseScanMode(1);
        presenter().setScanMode("aggressive");
        page.revokeAccess();
        presenter().revokeHomeAccess();
        EXPECT_EQ(presenter().cleanupScanMode(), CleanupScanMode::standard);
        EXPECT_TRUE(presenter().hasHomeAccessBookmark());
        settle();
        EXPECT_EQ(model().phase(), Phase::finished);
        EXPECT_TRUE(page.scanModeEnabled());
    }
    EXPECT_TRUE(this->home.exists(".cache/a"));
    EXPECT_EQ(model().lastRestoreResult()->restoredItems.size(), 2U);

    // A scan may be dropped: a new mode only starts the next one afresh.
    page.chooseScanMode(1);
    EXPECT_EQ(presenter().cleanupScanMode(), CleanupScanMode::aggressive);
    EXPECT_TRUE(page.showsAggressiveWarning());
    home.setDashboard(nullptr);
}

TEST_F(SettingsTest, LanguageAppearanceAndTextSizeAreStoredAndShownAtOnce) {
    auto& page = settings();
    EXPECT_EQ(page.languages().size(), 8);
    EXPECT_EQ(page.languages()[2].toMap()["name"], "日本語");

    // Large is the default, drawn at 17.
    EXPECT_EQ(page.textScaleIndex(), 1);
    const std::pair<int, int> sizes[] = {{0, 15}, {1, 17}, {2, 21}};
    for (const auto& [index, size] : sizes) {
        page.chooseTextScale(index);
        EXPECT_EQ(page.textScaleIndex(), index);
        EXPECT_EQ(page.textPreviewPixelSize(), size);
    }
    EXPECT_EQ(defaults->string("korvane.textScale"), "extraLarge");
    EXPECT_EQ(theme.textScale(), KorvaneTextScale::extraLarge);
    EXPECT_EQ(page.textPreviewLabel(), "Preview at Extra Large size");

    // The system tile shows the look in force, the others their own.
    presenter().setSystemDark(true);
    EXPECT_EQ(page.appearanceIndex(), 0);
    EXPECT_EQ(page.appearancePreviewsDark(), QVariantList({true, false, true}));
    page.chooseAppearance(1);
    EXPECT_EQ(defaults->string("korvane.appearanceMode"), "light");
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(page.appearancePreviewsDark(), QVariantList({false, false, true}));

    page.chooseLanguage(2);
    EXPECT_EQ(defaults->string("korvane.language"), "ja");
    EXPECT_EQ(page.languageIndex(), 2);
    EXPECT_EQ(copy.current().language(), AppLanguage::japanese);
    page.chooseLanguage(0);
    EXPECT_EQ(page.appearanceModes()[1].toMap()["title"], "라이트");
    EXPECT_EQ(page.textScales()[2].toMap()["title"], "아주 크게");
    EXPECT_EQ(page.textPreviewLabel(), "아주 크게 크기 미리보기");
}

TEST_F(SettingsTest, AddedFoldersAreScannedRevealedAndRemovedAndTooBroadOnesAreRefused) {
    home.file("Projects/build/cache.bin", 8192);
    home.folder(".ssh");
    home.makeOld();
    auto& page = settings();

    fake.chosenFolders = {home.url("Projects/build")};
    page.addFolders();
    EXPECT_EQ(model().phase(), Phase::scanning);
    settle();
    EXPECT_EQ(folderNames(), QStringList({"build"}));
    EXPECT_EQ(page.folders()[0].toMap()["path"], "~/Projects/build");
    EXPECT_TRUE(std::ranges::any_of(model().report().candidates, [&](const CleanupCandidate& candidate) {
        return candidate.url == home.url("Projects/build/cache.bin");
    }));
    // The folder needs no access guidance of its own, only the way to the setting.
    EXPECT_TRUE(page.showsAccessGuidance());
    EXPECT_EQ(page.accessGuidanceTitle(), "Custom Folder Access Guidance");
    EXPECT_TRUE(page.accessSteps().isEmpty());

    page.revealFolder(0);
    ASSERT_FALSE(fake.selected.empty());
    EXPECT_THAT(fake.selected.back(), ElementsAre(home.url("Projects/build")));

    for (const char* refused : {"", ".ssh"}) {
        SCOPED_TRACE(refused);
        presenter().dismissAlert();
        fake.chosenFolders = {home.url(refused)};
        page.addFolders();
        EXPECT_EQ(model().phase(), Phase::ready) << "nothing was added, so nothing scans";
        EXPECT_EQ(folderNames(), QStringList({"build"}));
        ASSERT_TRUE(presenter().alertShown());
        EXPECT_THAT(presenter().alertMessage().toStdString(),
                    HasSubstr("Selected folder is too broad or protected for cleanup scanning: " +
                              home.url(refused).text()));
        EXPECT_EQ(page.folderError(), presenter().alertMessage());
    }

    page.removeFolder(0);
    EXPECT_EQ(model().phase(), Phase::scanning);
    settle();
    EXPECT_TRUE(page.folders().isEmpty());
    EXPECT_FALSE(page.showsAccessGuidance());
    EXPECT_TRUE(page.folderError().isEmpty());
    // A row that is gone changes nothing.
    page.removeFolder(0);
    EXPECT_EQ(model().phase(), Phase::ready);
}

TEST_F(SettingsTest, AnIgnoreListThatCannotBeSavedSaysSoOnItsCard) {
    oldFiles({".cache/a"});
    auto& page = settings();
    scan();
    ASSERT_EQ(model().report().candidates.size(), 1U);
    model().ignoreCandidates(model().report().candidates[0], CleanupIgnoreDuration::untilShownAgain);
    ASSERT_EQ(page.ignoredCount(), 1);
    EXPECT_EQ(page.ignoreListError(), "");

    // The settings file can no longer be written.
    home.remove(".config/Korvane");
    home.write(".config/Korvane", "");
    page.clearIgnoreList();
    EXPECT_EQ(page.ignoredCount(), 1);
    EXPECT_THAT(page.ignoreListError().toStdString(), HasSubstr("Not a directory"));
}

TEST_F(SettingsTest, ShowAgainBringsAnIgnoredItemBackWithANewScan) {
    oldFiles({".cache/a", ".cache/b"});
    auto& page = settings();
    scan();
    ASSERT_EQ(model().report().candidates.size(), 2U);
    model().ignoreCandidates(model().report().candidates[0], CleanupIgnoreDuration::untilShownAgain);
    model().ignoreCandidates(model().report().candidates[0], CleanupIgnoreDuration::oneDay);
    EXPECT_EQ(model().report().candidates.size(), 0U);
    ASSERT_EQ(page.ignoredCount(), 2);

    // One was hidden until shown again, the other for a day.
    const QString untilShown = "Locally hidden from cleanup review until you show it again.";
    const int a = ignoredText(0, IgnoredItemListModel::HiddenUntilRole) == untilShown ? 0 : 1;
    const int b = 1 - a;
    const std::string name = ignoredText(a, IgnoredItemListModel::NameRole).toStdString();
    EXPECT_EQ(ignoredText(a, IgnoredItemListModel::PathRole), QString::fromStdString("~/.cache/" + name));
    EXPECT_EQ(ignoredText(a, IgnoredItemListModel::FullPathRole),
              QString::fromStdString(home.url(".cache/" + name).text()));
    EXPECT_EQ(ignoredText(a, IgnoredItemListModel::DetailRole),
              copy.current().categoryTitle(CleanupCategory::userCaches) + " · " +
                  copy.current().byteSizeText(model().ignoredItems()[static_cast<std::size_t>(a)].sizeBytes));
    EXPECT_TRUE(ignoredText(b, IgnoredItemListModel::HiddenUntilRole)
                    .startsWith("Locally hidden from cleanup review until "));
    EXPECT_NE(ignoredText(b, IgnoredItemListModel::HiddenUntilRole), untilShown);

    page.showAgain(a);
    EXPECT_EQ(model().phase(), Phase::scanning);
    settle();
    EXPECT_EQ(page.ignoredCount(), 1);
    ASSERT_EQ(model().report().candidates.size(), 1U);
    EXPECT_EQ(model().report().candidates[0].url, home.url(".cache/" + name));

    // A row that is gone starts nothing.
    page.showAgain(5);
    EXPECT_EQ(model().phase(), Phase::ready);

    page.clearIgnoreList();
    EXPECT_EQ(model().phase(), Phase::scanning);
    settle();
    EXPECT_EQ(page.ignoredCount(), 0);
    EXPECT_EQ(model().report().candidates.size(), 2U);
}

TEST_F(SettingsTest, SkipsForWantOfAccessGiveNumberedStepsAndAChangedStepIsANewRow) {
    home.file(".cache/locked/inner", 8192);
    home.makeOld();
    auto& page = settings();
    // What a scan reports of a folder that it could not read.
    ScanReport report = model().report();
    report.skippedItems = {{.url = home.url(".cache/locked"), .reason = "Permission denied"},
                           {.url = FileURL("/srv/shared"), .reason = "Permission denied"},
                           {.url = home.url(".cache/x"), .reason = "Too recent"}};
    report.hasCompletedScan = true;
    model().list().setReport(report, CandidateList::Filters::clear);

    ASSERT_TRUE(page.showsAccessGuidance());
    EXPECT_EQ(page.accessGuidanceTitle(), "Latest Scan Access Evidence");
    const QVariantList steps = page.accessSteps();
    ASSERT_EQ(steps.size(), 3);
    const QVariantMap first = steps[0].toMap();
    EXPECT_EQ(first["number"], "Step 1 of 3");
    EXPECT_EQ(first["title"], "Read/enumeration access limited · 2");
    EXPECT_EQ(first["symbol"], "lock.fill");
    EXPECT_EQ(first["samplePaths"].toStringList(), QStringList({"~/.cache/locked", "/srv/shared"}));
    EXPECT_EQ(first["samplePathsTitle"], "Sample paths (2)");
    EXPECT_FALSE(first["opensPrivacySettings"].toBool());
    EXPECT_TRUE(steps[1].toMap()["opensPrivacySettings"].toBool());
    EXPECT_EQ(steps[1].toMap()["symbol"], "gearshape");
    EXPECT_EQ(steps[2].toMap()["number"], "Step 3 of 3");
    EXPECT_NE(steps[0].toMap()["id"], steps[1].toMap()["id"]);

    // A scan that changes a step makes it a new row; the steps it leaves alone keep theirs.
    ScanReport more = report;
    more.skippedItems.push_back({.url = home.url("Mail"), .reason = "Permission denied"});
    model().list().setReport(more, CandidateList::Filters::clear);
    EXPECT_EQ(page.accessSteps()[0].toMap()["title"], "Read/enumeration access limited · 3");
    EXPECT_NE(page.accessSteps()[0].toMap()["id"], first["id"]);
    EXPECT_EQ(page.accessSteps()[1].toMap()["id"], steps[1].toMap()["id"]);

    page.openPrivacySettings();
    EXPECT_THAT(fake.opened, ElementsAre(home.url()));
}

TEST_F(SettingsTest, TheProtectedPathsSheetOpensOnceAndCloses) {
    auto& page = settings();
    QSignalSpy shown(&page, &SettingsPresenter::protectedPathsShownChanged);
    page.showProtectedPaths();
    page.showProtectedPaths();
    EXPECT_TRUE(page.protectedPathsShown());
    page.closeProtectedPaths();
    EXPECT_FALSE(page.protectedPathsShown());
    EXPECT_EQ(shown.count(), 2);
}

} // namespace
} // namespace korvane::testing
