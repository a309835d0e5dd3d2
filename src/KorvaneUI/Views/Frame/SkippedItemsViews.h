#pragma once

#include "CleanerCore/Scan/SkippedItem.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Advice/StoragePermissionWizardStep.h"

#include <QVariantMap>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

/// The rows of a short list of skipped items, for `SkippedItemsDetailList`: `rows` (each `path`, `reason` and
/// `rule`, whether a rule follows it) and `moreText`, empty when every item is listed.
QVariantMap skippedItemsDetail(std::span<const SkippedItem> items, int limit, AppLanguage language,
                               const FileURL& home);

/// For `SkippedItemsSafetySummaryView`: `totalCount`, `title`, `note` and `buckets` (each `kind`, `title`,
/// `count` and `explanation`).
QVariantMap skippedItemsSafetySummary(std::span<const SkippedItem> items, AppLanguage language);

/// A step of the permission wizard with its place in the list, so that two equal steps stay apart.
struct IndexedPermissionWizardStep {
    int index = 0;
    StoragePermissionWizardStep step;

    std::string id() const { return std::to_string(index) + "-" + step.id(); }
    /// The steps in order, counted from 0.
    static std::vector<IndexedPermissionWizardStep> of(std::span<const StoragePermissionWizardStep> steps);
};

QString issueKindSymbolName(StoragePermissionIssueKind kind);
/// A step that reviews items of one kind takes that kind's symbol.
QString wizardStepSymbolName(StoragePermissionWizardStepRole role,
                             std::optional<StoragePermissionIssueKind> issueKind);

/// The rows of `AccessGuidanceChecklist`, in order: each `id` (it changes when the step does, so that a
/// changed step starts collapsed), `number`, `title`, `symbol`, `detail`, `samplePaths` (shortened with "~"
/// inside the home, as shown and as copied), `samplePathsTitle` and `opensPrivacySettings`.
QVariantList accessGuidanceRows(std::span<const StoragePermissionWizardStep> steps, AppLanguage language,
                                const FileURL& home);

/// "3 more skipped items", without a singular.
QString moreSkippedItems(qint64 count, AppLanguage language);

} // namespace korvane
