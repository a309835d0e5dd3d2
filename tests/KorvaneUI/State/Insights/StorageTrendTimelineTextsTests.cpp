#include "KorvaneUI/State/Insights/StorageTrendTimelineTexts.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

using Point = StorageTrendTimeline::Point;
using Kind = Point::Kind;
using Assessment = CleanupReappearanceObservation::Assessment;

Point point(Kind kind, std::optional<MacDashboardSection> destination = std::nullopt,
            std::int64_t items = 0) {
    Point result{.id = "p", .kind = kind, .itemCount = items};
    if (destination)
        result.action = StorageTrendTimeline::Action{*destination};
    return result;
}

Point reappearance(std::optional<Assessment> assessment, std::int64_t items = 4) {
    Point result = point(Kind::recordedCleanupReappearance, std::nullopt, items);
    result.reappearanceAssessment = assessment;
    return result;
}

TEST(StorageTrendTimelineTexts, APointWithoutALinkNamesItsUsualPage) {
    using enum AppLanguage;
    EXPECT_EQ(trendPointDetail(point(Kind::lowDiskReminder), english),
              "Free space is low. Open Cleanup Review to review candidates. Nothing runs automatically.");
    EXPECT_EQ(trendPointDetail(point(Kind::lowDiskReminder), korean),
              "여유 공간이 낮습니다. 정리 항목 검토에서 항목을 검토하세요. 자동 정리는 실행하지 않습니다.");
    EXPECT_TRUE(trendPointDetail(point(Kind::insightReviewOpportunity), english)
                    .endsWith(" review opportunity in Large Files. It is not added to scan estimates as one "
                              "recovery total."));
    EXPECT_TRUE(
        trendPointDetail(point(Kind::insightReviewOpportunity, MacDashboardSection::downloads), korean)
            .startsWith("다운로드에서 "));
}

TEST(StorageTrendTimelineTexts, AReappearanceIsWordedByItsAssessment) {
    const auto texts = [](const Point& point) {
        return std::pair(trendPointTitle(point, AppLanguage::english),
                         trendPointSubtitle(point, AppLanguage::english));
    };
    EXPECT_EQ(texts(reappearance(std::nullopt)),
              std::pair(QString("Awaiting follow-up scan"), QString("Awaiting follow-up scan")));
    EXPECT_EQ(texts(reappearance(Assessment::noSamePathReappearance)),
              std::pair(QString("No same-path reappearance"), QString("0 items · no same path")));
    EXPECT_EQ(texts(reappearance(Assessment::partialReappearance)),
              std::pair(QString("Cleanup item observed again"), QString("4 items · local scan evidence")));
    EXPECT_EQ(trendPointTint(reappearance(Assessment::noSamePathReappearance)), "safe");
    EXPECT_EQ(trendPointTint(reappearance(std::nullopt)), "caution");
    EXPECT_EQ(trendPointTint(reappearance(Assessment::substantialReappearance)), "caution");
}

TEST(StorageTrendTimelineTexts, CountsAreWrittenWithoutGrouping) {
    EXPECT_EQ(
        trendPointSubtitle(point(Kind::insightReviewOpportunity, std::nullopt, 1234), AppLanguage::english),
        "1234 items · review opportunity");
    EXPECT_EQ(trendPointSubtitle(point(Kind::recoveredSpace, std::nullopt, 1), AppLanguage::english),
              "1 items · recovered");
    EXPECT_EQ(trendPointSubtitle(point(Kind::currentStorage), AppLanguage::korean), "현재 스냅샷");
    EXPECT_EQ(trendPointSubtitle(point(Kind::lowDiskReminder), AppLanguage::english), "Current snapshot");
}

} // namespace
} // namespace korvane::testing
