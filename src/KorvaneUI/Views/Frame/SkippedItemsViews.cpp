#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Advice/SkippedItemSafetySummary.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QVariantList>

namespace korvane {
std::vector<IndexedPermissionWizardStep>
IndexedPermissionWizardStep::of(std::span<const StoragePermissionWizardStep> steps) {
    std::vector<IndexedPermissionWizardStep> indexed;
    for (const StoragePermissionWizardStep& step : steps)
        indexed.push_back({static_cast<int>(indexed.size()), step});
    return indexed;
}

QString issueKindSymbolName(StoragePermissionIssueKind kind) {
    using Kind = StoragePermissionIssueKind;
    switch (kind) {
    case Kind::fullDiskAccess: return QStringLiteral("externaldrive.fill");
    case Kind::filesAndFolders: return QStringLiteral("folder.fill");
    case Kind::securityScopedAccess: return QStringLiteral("bookmark.fill");
    case Kind::authorization: return QStringLiteral("person.crop.circle.fill");
    case Kind::readOrEnumerateAccess: return QStringLiteral("lock.fill");
    case Kind::unreadableAttributes: return QStringLiteral("doc.text.fill");
    }
    Q_UNREACHABLE();
}

QString wizardStepSymbolName(StoragePermissionWizardStepRole role,
                             std::optional<StoragePermissionIssueKind> issueKind) {
    using Role = StoragePermissionWizardStepRole;
    switch (role) {
    case Role::reviewBlockedItems:
        return issueKind ? issueKindSymbolName(*issueKind) : QStringLiteral("magnifyingglass");
    case Role::refreshCustomFolders: return QStringLiteral("folder.badge.plus");
    case Role::grantSystemAccess: return QStringLiteral("gearshape");
    case Role::rescan: return QStringLiteral("arrow.clockwise");
    }
    Q_UNREACHABLE();
}

QVariantList accessGuidanceRows(std::span<const StoragePermissionWizardStep> steps, AppLanguage language,
                                const FileURL& home) {
    const KorvaneCopy copy(language);
    const auto indexed = IndexedPermissionWizardStep::of(steps);
    QVariantList rows;
    for (const IndexedPermissionWizardStep& row : indexed) {
        QStringList paths;
        for (const FileURL& path : row.step.samplePaths)
            paths.append(abbreviatedPath(path, home));
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(row.id())},
            {QStringLiteral("number"), copy.stepProgress(row.index + 1, static_cast<qint64>(indexed.size()))},
            {QStringLiteral("title"), skippedRemediationTitle(row.step, language)},
            {QStringLiteral("symbol"), wizardStepSymbolName(row.step.role, row.step.issueKind)},
            {QStringLiteral("detail"), skippedRemediationDetail(row.step, language)},
            {QStringLiteral("samplePaths"), paths},
            {QStringLiteral("samplePathsTitle"), copy.samplePathsTitle(paths.size())},
            {QStringLiteral("opensPrivacySettings"),
             row.step.role == StoragePermissionWizardStepRole::grantSystemAccess}});
    }
    return rows;
}

QString moreSkippedItems(qint64 count, AppLanguage language) {
    return KorvaneCopy(language).filledText("외 {0}개 항목 더 있음", "{0} more skipped items", count);
}

QVariantMap skippedItemsDetail(std::span<const SkippedItem> items, int limit, AppLanguage language,
                               const FileURL& home) {
    const KorvaneCopy copy(language);
    // Only the shown rows are made, however many items there are.
    const auto shown =
        items.first(std::min<std::size_t>(items.size(), static_cast<std::size_t>(std::max(limit, 0))));
    QVariantList rows;
    for (std::size_t index = 0; index < shown.size(); ++index)
        rows.append(QVariantMap{{QStringLiteral("path"), abbreviatedPath(shown[index].url, home)},
                                {QStringLiteral("reason"), copy.skipReasonText(shown[index].reason)},
                                {QStringLiteral("rule"), index + 1 < shown.size()}});
    const auto rest = static_cast<qint64>(items.size() - shown.size());
    return {{QStringLiteral("rows"), rows},
            {QStringLiteral("moreText"), rest > 0 ? moreSkippedItems(rest, language) : QString()}};
}

QVariantMap skippedItemsSafetySummary(std::span<const SkippedItem> items, AppLanguage language) {
    const KorvaneCopy copy(language);
    const SkippedItemSafetySummary summary = SkippedItemSafetySummary::of(items);
    QVariantList buckets;
    for (const auto& bucket : summary.buckets)
        buckets.append(
            QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(rawValue(bucket.kind))},
                        {QStringLiteral("title"), skipBucketTitle(bucket.kind, language)},
                        {QStringLiteral("count"), copy.itemCount(bucket.count)},
                        {QStringLiteral("explanation"), skipBucketExplanation(bucket.kind, language)}});
    return {{QStringLiteral("totalCount"), static_cast<qint64>(summary.totalCount)},
            {QStringLiteral("title"), copy.text("안전을 위해 제외한 항목", "Skipped for safety")},
            {QStringLiteral("note"), copy.notSelectedNote(summary.totalCount)},
            {QStringLiteral("buckets"), buckets}};
}

} // namespace korvane
