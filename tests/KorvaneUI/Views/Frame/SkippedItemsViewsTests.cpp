#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"
#include "Support/Qt/QtTesting.h"

#include <QVariantList>

#include <vector>

namespace korvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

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

TEST(SkippedItemsViews, NumberTheAccessStepsAndShortenOnlyPathsInsideTheHome) {
    using Role = StoragePermissionWizardStepRole;
    const std::vector<StoragePermissionWizardStep> steps{
        {.role = Role::reviewBlockedItems,
         .issueKind = StoragePermissionIssueKind::fullDiskAccess,
         .count = 12,
         .samplePaths = {FileURL("/home/u/Mail/a"), FileURL("/srv/b"), FileURL("/home/u")}},
        {.role = Role::grantSystemAccess},
        {.role = Role::rescan}};
    const QVariantList rows = accessGuidanceRows(steps, AppLanguage::english, FileURL("/home/u"));
    ASSERT_EQ(rows.size(), 3);
    QStringList numbers, symbols;
    for (const QVariant& row : rows) {
        numbers.append(row.toMap()["number"].toString());
        symbols.append(row.toMap()["symbol"].toString());
    }
    EXPECT_EQ(numbers, QStringList({"Step 1 of 3", "Step 2 of 3", "Step 3 of 3"}));
    EXPECT_EQ(symbols, QStringList({"externaldrive.fill", "gearshape", "arrow.clockwise"}));

    const QVariantMap review = rows[0].toMap();
    EXPECT_EQ(review["id"].toString().toStdString(), "0-" + steps[0].id());
    EXPECT_EQ(review["samplePaths"].toStringList(), QStringList({"~/Mail/a", "/srv/b", "~"}));
    EXPECT_EQ(review["samplePathsTitle"].toString(), "Sample paths (3)");
    EXPECT_FALSE(review["opensPrivacySettings"].toBool());
    // Only the step that asks for access links to the settings, and no other step has paths.
    EXPECT_TRUE(rows[1].toMap()["opensPrivacySettings"].toBool());
    EXPECT_FALSE(rows[2].toMap()["opensPrivacySettings"].toBool());
    EXPECT_TRUE(rows[1].toMap()["samplePaths"].toStringList().isEmpty());
    // This desktop has no privacy settings: the step says what to do here instead.
    EXPECT_EQ(rows[1].toMap()["title"].toString(), "Check folder permissions");
    EXPECT_THAT(rows[1].toMap()["detail"].toString().toStdString(), Not(HasSubstr("System Settings")));

    // A step that changes gets a new id, so its row starts closed again.
    auto changed = steps;
    changed[0].count = 13;
    EXPECT_NE(accessGuidanceRows(changed, AppLanguage::english, FileURL("/home/u"))[0].toMap()["id"],
              review["id"]);
    EXPECT_EQ(accessGuidanceRows(steps, AppLanguage::korean, FileURL("/home/u"))[0].toMap()["number"],
              "3단계 중 1단계");
    const QVariantMap german = accessGuidanceRows(steps, AppLanguage::german, FileURL("/home/u"))[0].toMap();
    EXPECT_EQ(german["number"], "Schritt 1 von 3");
    EXPECT_EQ(german["samplePathsTitle"], "Beispielpfade (3)");
    EXPECT_TRUE(accessGuidanceRows({}, AppLanguage::english, FileURL("/home/u")).isEmpty());
}

// The sample paths read as every row reads a name: bytes that are no character as marks, and a backslash that
// spells one apart from the bytes it spells, inside the home and outside it.
TEST(SkippedItemsViews, ShowSamplePathsAsTheRowsShowNames) {
    const FileURL home("/home/u");
    const std::vector<SkippedItem> skipped{
        {.url = FileURL("/home/u/Downloads/a\xFF\xFE-b"), .reason = "Permission denied"},
        {.url = FileURL("/home/u/Downloads/a\\xFF\\xFE-b"), .reason = "Permission denied"},
        {.url = FileURL("/srv/\xFF"), .reason = "Permission denied"}};
    const QVariantList rows = skippedItemsDetail(skipped, 6, AppLanguage::english, home)["rows"].toList();
    ASSERT_EQ(rows.size(), 3);
    const QStringList expected{QStringLiteral(u"~/Downloads/a\\xFF\\xFE-b"),
                               QStringLiteral(u"~/Downloads/a\\\\xFF\\\\xFE-b"),
                               QStringLiteral(u"/srv/\\xFF")};
    for (qsizetype index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows[index].toMap()["path"].toString(), expected[index]) << index;
    std::vector<FileURL> samples;
    for (const SkippedItem& item : skipped)
        samples.push_back(item.url);
    const std::vector<StoragePermissionWizardStep> steps{
        {.role = StoragePermissionWizardStepRole::reviewBlockedItems, .count = 3, .samplePaths = samples}};
    EXPECT_EQ(accessGuidanceRows(steps, AppLanguage::english, home)[0].toMap()["samplePaths"].toStringList(),
              expected);
}

TEST(SkippedItemsViews, PickAStepsSymbolByItsRoleAndKind) {
    using Role = StoragePermissionWizardStepRole;
    using Kind = StoragePermissionIssueKind;
    EXPECT_EQ(wizardStepSymbolName(Role::reviewBlockedItems, std::nullopt), "magnifyingglass");
    EXPECT_EQ(wizardStepSymbolName(Role::reviewBlockedItems, Kind::authorization), "person.crop.circle.fill");
    EXPECT_EQ(wizardStepSymbolName(Role::refreshCustomFolders, Kind::securityScopedAccess),
              "folder.badge.plus");
    EXPECT_EQ(issueKindSymbolName(Kind::securityScopedAccess), "bookmark.fill");
    EXPECT_EQ(issueKindSymbolName(Kind::unreadableAttributes), "doc.text.fill");
}

} // namespace
} // namespace korvane::testing
