#include "CleanerCore/Scan/SkippedItem.h"
#include "KorvaneUI/Copy/FolderAccessSkipReason.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "Support/Qt/QtTesting.h"

#include <QMetaMethod>

namespace korvane::testing {
namespace {

const KorvaneCopy english(AppLanguage::english);
const KorvaneCopy korean(AppLanguage::korean);
const KorvaneCopy german(AppLanguage::german);
const KorvaneCopy french(AppLanguage::french);

} // namespace

TEST(KorvaneCopy, GivesItsOwnWordingOrTheCatalogs) {
    EXPECT_EQ(korean.text("3일 전", "3 days ago"), "3일 전");
    EXPECT_EQ(english.text("3일 전", "3 days ago"), "3 days ago");
    EXPECT_EQ(german.filledText("{0}일 전", "{0} days ago", 12345), "vor 12345 Tagen");
    EXPECT_EQ(german.text("없음", "No such text"), "No such text");
    EXPECT_EQ(german.categoryTitle(CleanupCategory::userCaches), "User Caches");
    EXPECT_EQ(german.languageTitle(), "Sprache");
    EXPECT_EQ(english.appCacheRowAccessibilityLabel("{1}", "/%3/{2}", "1 KB"),
              "{1}, location /%3/{2}, size 1 KB");
}

TEST(KorvaneCopy, TheHostWordingComesFirstInEveryLanguage) {
    EXPECT_EQ(english.showInFinderTitle(), "Show in File Manager");
    EXPECT_EQ(korean.showInFinderTitle(), "파일 관리자에서 보기");
    EXPECT_EQ(german.showInFinderTitle(), "Im Dateimanager anzeigen");

    const QString path = "/home/a/Finder Lichtbilder\n{0}\n";
    for (const AppLanguage language : allCases<AppLanguage>()) {
        SCOPED_TRACE(rawValue(language));
        const KorvaneCopy copy(language);
        const QString note = copy.revealFailureNote(path);
        ASSERT_TRUE(note.endsWith('\n' + path));
        EXPECT_FALSE(note.chopped(path.size()).contains("Finder"));
        EXPECT_FALSE(copy.categoryExplanation(CleanupCategory::userCaches).contains("Library"));
    }
}

// The words for an export that no file manager showed and a run not on record are our own, in each language.
TEST(KorvaneCopy, TellsOfASavedExportAndAnUnsavedRunInEveryLanguage) {
    const QString path = "~/out/history {0}.json";
    for (const AppLanguage language : allCases<AppLanguage>()) {
        SCOPED_TRACE(rawValue(language));
        const KorvaneCopy copy(language);
        const QString note = copy.exportSavedNote(path);
        EXPECT_TRUE(note.endsWith('\n' + path)) << note.toStdString();
        if (language != AppLanguage::english) {
            EXPECT_NE(note, english.exportSavedNote(path));
            EXPECT_NE(copy.exportSavedTitle(), english.exportSavedTitle());
            EXPECT_NE(copy.unsavedAuditEntryNote(), english.unsavedAuditEntryNote());
        }
    }
}

TEST(KorvaneCopy, CanBeCalledByName) {
    const QMetaObject& type = KorvaneCopy::staticMetaObject;
    KorvaneCopy copy = korean;
    QString text;
    ASSERT_TRUE(type.method(type.indexOfMethod("itemCount(qlonglong)"))
                    .invokeOnGadget(&copy, Q_RETURN_ARG(QString, text), Q_ARG(qint64, 3)));
    EXPECT_EQ(text, "3개");
}

TEST(KorvaneCopy, WordsCounts) {
    EXPECT_EQ(english.hiddenItemCount(1), "1 hidden item");
    EXPECT_EQ(english.hiddenItemCount(0), "0 hidden items");
    EXPECT_EQ(korean.hiddenItemCount(1), "1개 숨김");
    EXPECT_EQ(english.visibleItemSummary(5, 5), "5 items");
    EXPECT_EQ(english.visibleItemSummary(1, 1), "1 item");
    // French agrees the noun with the first figure, so the wording keeps the noun away from it.
    EXPECT_EQ(french.visibleItemSummary(1, 12), "Éléments affichés : 1 sur 12");
    EXPECT_EQ(english.visibleItemSummary(3, 10), "3 of 10 items shown");
    EXPECT_EQ(korean.visibleItemSummary(3, 10), "10개 중 3개 표시");
    EXPECT_EQ(english.selectionSummary(2, "1 KB"), "2 selected · 1 KB");
    EXPECT_EQ(english.selectionSummary(2, "1 KB", 1), "2 selected · 1 KB · includes 1 hidden item");
    EXPECT_EQ(english.selectionSummary(4, "1 KB", 3), "4 selected · 1 KB · includes 3 hidden items");
    EXPECT_EQ(german.hiddenSelectionNote(0), "");
    EXPECT_TRUE(english.restoreSelectionSummary(0, 1).startsWith("0 of 1 eligible item selected."));
    EXPECT_TRUE(english.restoreCenterSummary(1, 2, 3, "A", "B")
                    .startsWith("3 recently cleaned · 1 recorded Trash move · 2 eligible"));
}

TEST(KorvaneCopy, WordsAnOutcomeByItsMode) {
    CleanupStorageImpactReport report{.mode = CleaningMode::deletePermanently,
                                      .requestedItemCount = 5,
                                      .succeededItemCount = 3,
                                      .failedItemCount = 1,
                                      .expectedBytes = 1,
                                      .wasCancelled = true};
    EXPECT_EQ(english.cleanupResultSummary(3, 1, std::nullopt), "3 processed, 1 failed");
    EXPECT_EQ(korean.cleanupResultSummary(report), "3개 영구 삭제, 1개 실패 · 취소됨");
    EXPECT_EQ(english.beforeAfterNarrative(report, "60%"),
              "3 of 5 requested items recovered, 1 failed · 60% recovered. Based on a cancelled run.");
    EXPECT_EQ(
        english.beforeAfterAccessibilityLabel(report, "A", "B", "C", "60%"),
        "Before / After Report, Cleanup dashboard, Expected recovery A, Recovered B, Not reclaimed C, 60%, "
        "3 succeeded, 1 failed, cancelled run");

    report.mode = std::nullopt;
    report.expectedBytes = 0;
    report.wasCancelled = false;
    EXPECT_EQ(english.beforeAfterNarrative(report, "60%"),
              "3 of 5 requested items processed, 1 failed · Outcome percentage unavailable. Disk recovery is "
              "not verified.");
}

TEST(KorvaneCopy, RewordsOnlyTheSkipReasonsThatItKnows) {
    EXPECT_EQ(korean.skipReasonText(StorageScannerSkipReason::emptyItem), "비어 있는 항목입니다.");
    EXPECT_TRUE(korean.skipReasonText(FolderAccessSkipReason::homeFolder).startsWith("홈 폴더에"));
    EXPECT_EQ(korean.skipReasonText("empty item"), "empty item");
    EXPECT_EQ(german.skipReasonText("Permission denied: /\xFF/3 days ago"),
              R"(Permission denied: /\xFF/3 days ago)");
}

// A sentence that gives reasons names each reason of what it counts, a read error among them.
TEST(KorvaneCopy, NamesEveryReasonOfTheItemsLeftOut) {
    using namespace StorageScannerSkipReason;
    const std::vector<SkippedItem> items{{FileURL("/h/a"), recentlyModified},
                                         {FileURL("/h/b"), protectedUserDataPath},
                                         {FileURL("/h/c"), "Permission denied: /h/c"},
                                         {FileURL("/h/d"), protectedUserDataPath}};
    EXPECT_EQ(
        KorvaneCopy().skippedReasonsSentence(items),
        "4 items were left out of review. Reasons: Protected user data path (2) · Recently modified (1) · "
        "Access or attributes could not be read (1). Recently modified items are not permission errors; "
        "they may be listed once they are older and you scan again.");
    EXPECT_EQ(KorvaneCopy().skippedReasonsSentence({items[1]}),
              "1 item was left out of review. Reason: Protected user data path.");
    for (const AppLanguage language : allCases<AppLanguage>()) {
        const QString sentence = KorvaneCopy(language).skippedReasonsSentence(items);
        SCOPED_TRACE(sentence.toStdString());
        EXPECT_TRUE(
            sentence.contains(KorvaneCopy(language).skipReasonText(protectedUserDataPath).remove(u'.')));
        if (language != AppLanguage::english) {
            EXPECT_FALSE(sentence.contains("left out of review"));
        }
    }
}

TEST(KorvaneCopy, CopiesPathsAsTheyAreInEveryLanguage) {
    // A path that holds a word of the host wording must still paste as the path it is.
    EXPECT_EQ(german.copyablePathList({"/home/a/Finder", "/b/{0}"}), "/home/a/Finder\n/b/{0}");
    EXPECT_EQ(korean.copyablePathList({"/a"}), "/a");
    EXPECT_EQ(english.copyablePathList({}), "");
}

TEST(KorvaneCopy, ACandidatesOptionalPartsComeAndGo) {
    const QString basis =
        "Review basis: Safety Safe · Logs · 1 KB · location /a. Only selected reviewed items move to Trash.";
    EXPECT_EQ(english.reviewBasis("Safe", "Logs", "/a", "1 KB", " \n", std::nullopt), basis);
    EXPECT_EQ(english.reviewBasis("Safe", "Logs", "/a", "1 KB", "app", ""),
              basis + " App context is included for review");

    const QString head = "Cleanup candidate n. Safety: Safe. Size: 1 KB. Location: /a. Category: Logs. ";
    const QString tail = "Reason: r. Recommended action: a";
    EXPECT_EQ(english.candidateAccessibilityLabel("n", "Safe", "/a", "Logs", "1 KB", "r", "a"), head + tail);
    EXPECT_EQ(english.candidateAccessibilityLabel("n", "Safe", "/a", "Logs", "1 KB", "r", "a", "", "g"),
              head + "App context: . Developer cleanup guidance: g. " + tail);
    EXPECT_EQ(
        english.candidateAccessibilityLabel("n", "Safe", "/a", "Logs", "1 KB", "r.", "a", std::nullopt, "g."),
        head + "Developer cleanup guidance: g. " + tail);
}

TEST(KorvaneCopy, TheScanModesHelpNamesTheChoicesAsTheyAreDrawn) {
    for (const AppLanguage language : allCases<AppLanguage>()) {
        const KorvaneCopy copy(language);
        for (const bool direct : {false, true}) {
            for (const CleanupScanMode mode : allCases<CleanupScanMode>()) {
                if (!direct && mode == CleanupScanMode::direct)
                    continue;
                EXPECT_TRUE(copy.scanModeHelp(direct).contains(copy.scanModeTitle(mode)))
                    << rawValue(language) << ": " << copy.scanModeHelp(direct).toStdString() << " lacks "
                    << copy.scanModeTitle(mode).toStdString();
            }
        }
    }
}

TEST(KorvaneCopy, ANameThatHoldsALineFeedIsWordedAsAnyOther) {
    for (const AppLanguage language :
         {AppLanguage::french, AppLanguage::traditionalChinese, AppLanguage::japanese, AppLanguage::german}) {
        const KorvaneCopy copy(language);
        const auto label = [&](const QString& name) {
            return copy.candidateAccessibilityLabel(name, "Safe", "~/a\nb", "Logs", "1 KB", "r", "a");
        };
        EXPECT_FALSE(label("line1 line2").startsWith("Cleanup candidate")) << rawValue(language);
        EXPECT_EQ(label("line1\nline2"), label("line1 line2").replace("line1 line2", "line1\nline2"))
            << rawValue(language);
    }
}

TEST(KorvaneCopy, NamesTheApplicationOfACacheOnlyAsFarAsItIsKnown) {
    EXPECT_EQ(english.appCacheContextDetail(std::nullopt), std::nullopt);

    AppCacheContext context{.containerIdentifier = "id"};
    EXPECT_EQ(english.appCacheContextDetail(context), "App container id · running state unknown");

    context.possibleBundleIdentifier = "org.example.Editor";
    context.runningState = AppCacheRunningState::running;
    EXPECT_EQ(english.appCacheContextDetail(context),
              "App container id · app ID org.example.Editor · Editor is running");

    context.containerKind = AppCacheContainerKind::groupContainer;
    EXPECT_EQ(english.appCacheContextDetail(context),
              "Group identifier id · possible matching bundle org.example.Editor · matching app is running");

    context.matchedRunningBundleIdentifier = "org.example.Pad";
    context.matchedRunningDisplayName = "Notes";
    EXPECT_EQ(korean.appCacheContextDetail(context),
              "그룹 식별자 id · 일치한 앱 ID org.example.Pad · Notes 실행 중");
}

TEST(KorvaneCopy, JoinsTheKeepersReasonsAsItsLanguageDoes) {
    using enum DuplicateKeeperRecommendationReason;
    const DuplicateKeeperRecommendation recommendation{.reasons = {preferredLocation, olderModificationDate}};
    EXPECT_EQ(english.keeperRecommendation(recommendation),
              "Keeper recommendation: preferred folder and older copy");
    EXPECT_EQ(korean.keeperRecommendation(recommendation), "남겨 둘 이유: 권장 위치 및 더 오래된 파일");
    EXPECT_TRUE(german.keeperRecommendation(recommendation).contains(" und "));
}

} // namespace korvane::testing
