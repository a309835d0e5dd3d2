#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"
#include "Support/Qt/QtTesting.h"

#include <QVariantList>

#include <vector>

namespace korvane::testing {
namespace {

std::vector<SkippedItem> items(int count) {
    std::vector<SkippedItem> result;
    for (int index = 0; index < count; ++index)
        result.push_back({.url = FileURL("/home/u/.cache/" + std::to_string(index)), .reason = "reason"});
    return result;
}

TEST(SkippedItemsViews, ListUpToTheLimitAndCountTheRest) {
    struct Case {
        int count;
        int limit;
        int rows;
        const char* moreText;
    };
    const Case cases[] = {
        {0, 6, 0, ""}, {6, 6, 6, ""}, {7, 6, 6, "1 more skipped items"}, {3, 0, 0, "3 more skipped items"}};
    for (const Case& each : cases) {
        const QVariantMap detail =
            skippedItemsDetail(items(each.count), each.limit, AppLanguage::english, FileURL("/home/u"));
        const QVariantList rows = detail["rows"].toList();
        EXPECT_EQ(rows.size(), each.rows) << each.count << " " << each.limit;
        EXPECT_EQ(detail["moreText"].toString(), each.moreText);
        for (qsizetype index = 0; index < rows.size(); ++index)
            EXPECT_EQ(rows[index].toMap()["rule"].toBool(), index + 1 < rows.size());
    }
    const auto row =
        skippedItemsDetail(items(1), 6, AppLanguage::english, FileURL("/home/u"))["rows"].toList()[0].toMap();
    EXPECT_EQ(row["path"].toString(), "~/.cache/0");
    EXPECT_EQ(moreSkippedItems(2, AppLanguage::korean), "외 2개 항목 더 있음");
}

TEST(SkippedItemsViews, SumUpOnlyWhatWasSkipped) {
    EXPECT_EQ(skippedItemsSafetySummary({}, AppLanguage::english)["totalCount"].toLongLong(), 0);
    const QVariantMap summary = skippedItemsSafetySummary(items(2), AppLanguage::english);
    EXPECT_EQ(summary["totalCount"].toLongLong(), 2);
    EXPECT_EQ(summary["title"].toString(), "Skipped for safety");
    ASSERT_EQ(summary["buckets"].toList().size(), 1);
    EXPECT_EQ(summary["buckets"].toList()[0].toMap()["count"].toString(), "2 items");
}

TEST(SkippedItemsViews, KeepEqualWizardStepsApartByTheirPlace) {
    const StoragePermissionWizardStep step{.role = StoragePermissionWizardStepRole::rescan};
    const std::vector<StoragePermissionWizardStep> steps{step, step};
    const auto indexed = IndexedPermissionWizardStep::of(steps);
    ASSERT_EQ(indexed.size(), 2U);
    EXPECT_EQ(indexed[0].id(), "0-" + step.id());
    EXPECT_EQ(indexed[1].id(), "1-" + step.id());
}

} // namespace
} // namespace korvane::testing
