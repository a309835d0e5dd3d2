#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

using enum AppLanguage;

const KorvaneCopy en(english);
const KorvaneCopy ko(korean);

} // namespace

TEST(CleanupReviewCopy, CountsItemsAndLevels) {
    const std::vector<std::pair<QString, QString>> cases{
        {en.cleanupItemCount(0), "0 items"},
        {en.cleanupItemCount(1), "1 item"},
        {en.cleanupItemCount(-1), "-1 items"},
        {ko.cleanupItemCount(1), "1개 항목"},
        {en.moreSkippedItems(1), "1 more skipped items"},
        {ko.moreSkippedItems(1), "외 1개 항목 더 있음"},
        {en.confidenceSummary(1, 0, 2), "Confidence summary: 1 safe item, 0 review items, 2 manual items"},
        {en.confidenceSummary(3, 1, 0), "Confidence summary: 3 safe items, 1 review item, 0 manual items"},
        {ko.confidenceSummary(3, 1, 0), "등급 요약: 안전 3개, 주의 1개, 수동 확인 0개"},
        // The counts are worded before the summary takes them, which leaves them as they come.
        {KorvaneCopy(french).confidenceSummary(1, 0, 2),
         "Résumé de confiance : 1 élément sûr, 0 éléments à examiner, 2 éléments à vérifier manuellement"},
        {en.confidenceLevelTitle(CleanupSafety::caution), "Review"},
        {en.restorableItemsSummary(5, 5), "Restores all 5 moved items."},
        {en.restorableItemsSummary(6, 5), "Restores all 5 moved items."},
        {en.restorableItemsSummary(2, 5), "Only 2 of 5 can be restored; the rest stay in the Trash."},
        {en.restorableItemsSummary(0, 0), "Restores all 0 moved items."},
        {en.selectAllInSection("User Caches", true), "Deselect all in User Caches"},
        {ko.selectAllInSection("사용자 캐시", false), "사용자 캐시 전체 선택"},
        {en.categorySummaryLine("User Caches", 1, "5 MB"), "User Caches · 1 item · 5 MB"},
        {en.remainingCategoriesLine(1, 3, "9 MB"), "1 more category · 3 items · 9 MB"},
        {en.remainingCategoriesLine(4, 1, "9 MB"), "4 more categories · 1 item · 9 MB"},
        {ko.remainingCategoriesLine(4, 1, "9MB"), "외 4개 카테고리 · 1개 · 9MB"},
        {en.protectedPathsCheckText(0), "Protected path exclusion policy applied"},
        {en.protectedPathsCheckText(1), "1 protected path excluded"},
        {en.protectedPathsCheckText(2), "2 protected paths excluded"},
        {ko.protectedPathsCheckText(1), "보호 경로 1건 제외됨"},
        {en.symlinkCheckText(3), "3 symlinks excluded"},
        {ko.symlinkCheckText(3), "심볼릭 링크 3건 제외됨"},
        {en.reviewCheckText(1), "1 item needs review"},
        {ko.reviewCheckText(1), "1개 항목 검토 권장"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(CleanupReviewCopy, EmptySelectionLinesIgnoreTheSize) {
    EXPECT_EQ(en.trashPlanNote(0, "12 MB"), en.trashPlanNote(-3, "0 bytes"));
    EXPECT_FALSE(en.reviewSummaryLine(0, "12 MB").contains("12 MB"));
    EXPECT_EQ(en.reviewSummaryLine(1, "5 MB"),
              "Review confidence levels and categories before moving 1 item (5 MB) to Trash.");
}

TEST(CleanupReviewCopy, ConfirmationAddsTheHiddenNoteOnlyWhenSomethingIsHidden) {
    const QString plain = en.moveToTrashConfirmationMessage(4, 3, 1, 0, "8 MB", 0);
    EXPECT_EQ(plain.count("\n\n"), 1);
    EXPECT_TRUE(plain.startsWith("This will move 4 selected items (8 MB) to Trash."));
    EXPECT_TRUE(plain.endsWith("Preview: Confidence summary: 3 safe items, 1 review item, 0 manual items. "
                               "Cleanup moves items to Trash only."));

    const QString hidden = en.moveToTrashConfirmationMessage(4, 3, 1, 0, "8 MB", 1);
    EXPECT_EQ(hidden.count("\n\n"), 2);
    EXPECT_EQ(hidden.split("\n\n")[1], en.hiddenSelectionNote(1));
    EXPECT_TRUE(hidden.split("\n\n")[1].startsWith("1 hidden selected item is included"));
}

TEST(CleanupReviewCopy, AccessGuidanceChoosesItsCase) {
    EXPECT_EQ(en.accessGuidanceTitle(1, true), "Latest Scan Access Evidence");
    EXPECT_EQ(en.accessGuidanceTitle(0, true), "Custom Folder Access Guidance");
    EXPECT_EQ(en.accessGuidanceTitle(-2, false), "Access Guidance");
    EXPECT_TRUE(en.permissionGuidance(3, false).startsWith("3 skipped items look permission-related."));
    EXPECT_TRUE(en.accessGuidanceBody(0, false).startsWith("No recent access log is available."));
}

} // namespace korvane::testing
