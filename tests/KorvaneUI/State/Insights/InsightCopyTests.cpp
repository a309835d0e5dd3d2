#include "KorvaneUI/State/Insights/InsightCopy.h"
#include "KorvaneUI/State/Insights/InsightsFixture.h"

namespace korvane::testing {

TEST(InsightCopy, CountsAgesToTheScanInWholeUnits) {
    const KorvaneCopy english;
    const KorvaneCopy korean(AppLanguage::korean);
    const Date scan(1'000'000);
    const std::pair<double, const char*> cases[] = {
        {59, "1 minute"},     {120, "2 minutes"}, {3'599, "59 minutes"}, {3'600, "1 hour"},
        {86'399, "23 hours"}, {86'400, "1 day"},  {-5, "1 minute"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(relativeAgeText(scan - seconds, scan, english), text) << seconds;
    }
    EXPECT_EQ(relativeAgeText(scan - 7'200, scan, korean), "2시간");

    const FileInsight large = FileInsight::make({.url = FileURL("/h/a"), .lastModified = scan - 172'800});
    EXPECT_EQ(insightFileDetailText(large, std::nullopt, scan, english), "Large file · modified 2 days ago");
    EXPECT_EQ(insightFileDetailText(FileInsight::make({.url = FileURL("/h/a")}), std::nullopt, scan, english),
              "Large file");
    const FileInsight copy = FileInsight::make(
        {.url = FileURL("/h/a"), .kind = FileInsightKind::duplicate, .detail = "Duplicate set · 3 copies"});
    EXPECT_EQ(insightFileDetailText(copy, std::nullopt, scan, english), "Duplicate set · 3 copies");
    EXPECT_EQ(insightFileDetailText(copy, std::nullopt, scan, korean), "중복 묶음 · 3개 사본");
    const FileInsight script = FileInsight::make(
        {.url = FileURL("/h/a"), .kind = FileInsightKind::securitySignal, .detail = "Shell script"});
    EXPECT_EQ(insightFileDetailText(script, std::nullopt, scan, korean), "셸 스크립트");
    EXPECT_EQ(insightFileDetailText(script, std::nullopt, scan, KorvaneCopy(AppLanguage::german)),
              "Shell script");

    // A translated label and a translated recommendation are never taken into an English sentence.
    const KorvaneCopy german(AppLanguage::german);
    EXPECT_TRUE(insightFileDetailText(large, std::nullopt, scan, german).endsWith(" · vor 2 Tagen geändert"));
    DuplicateKeeperRecommendation keeper;
    keeper.reasons = {DuplicateKeeperRecommendationReason::preferredLocation};
    EXPECT_EQ(insightFileDetailText(copy, keeper, scan, german),
              "Duplikatgruppe · 3 Kopien · " + german.keeperRecommendation(keeper));
}

TEST(InsightCopy, JoinsTheGivenPartsOfARowLabel) {
    EXPECT_EQ(insightFileAccessibilityLabel({"a.bin", std::nullopt, "  ", "10 MB", "Caution"}, KorvaneCopy()),
              "a.bin, 10 MB, and Caution");
    EXPECT_EQ(duplicateTrashCountText(1, KorvaneCopy()), "1 selected extra will be moved to Trash");
    EXPECT_EQ(duplicateTrashCountText(0, KorvaneCopy()), "0 selected extras will be moved to Trash");
}

struct InsightConfirmationCopy : InsightsTest {};

TEST_F(InsightConfirmationCopy, NamesWhatTheSectionMoves) {
    home.file("Documents/a");
    home.file("Documents/b");
    home.makeOld();
    fakeReport = report({.duplicateGroups = {group("g", {"Documents/a", "Documents/b"})}});
    scan();
    model().selectAll(Section::duplicates);
    const KorvaneCopy english;
    EXPECT_EQ(insightCleanConfirmationTitle(Section::duplicates, english),
              "Move selected duplicate extras to Trash?");
    EXPECT_EQ(insightCleanConfirmationButtonTitle(Section::largeFiles, english), "Move Selected to Trash");
    EXPECT_THAT(insightCleanConfirmationMessage(Section::duplicates, model(), english).toStdString(),
                HasSubstr("This will move 1 selected duplicate extras ("));
    EXPECT_EQ(insightCleanConfirmationMessage(std::nullopt, model(), english),
              english.trashConfirmationMessage(0, english.byteSizeText(0)));
}

} // namespace korvane::testing
