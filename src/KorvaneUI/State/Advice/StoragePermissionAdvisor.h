#pragma once

#include "CleanerCore/Scan/SkippedItem.h"
#include "KorvaneUI/State/Advice/StoragePermissionWizardStep.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

/// The skipped items of one kind of issue, in the order in which they were given.
struct StoragePermissionDiagnosis {
    StoragePermissionIssueKind kind = StoragePermissionIssueKind::fullDiskAccess;
    std::vector<SkippedItem> items;

    std::int64_t count() const { return std::ssize(items); }

    bool operator==(const StoragePermissionDiagnosis&) const = default;
};

/// Tells which skipped items are owed to a missing permission, and what the user can do about them.
namespace StoragePermissionAdvisor {

/// Goes by keywords in the reason. The path that a reason ends in is not searched.
std::optional<StoragePermissionIssueKind> issueKind(std::string_view reason);
bool isPermissionIssue(std::string_view reason);
std::vector<SkippedItem> permissionRelatedItems(std::span<const SkippedItem> items);

/// One for each kind that occurs, in the order of the kinds.
std::vector<StoragePermissionDiagnosis> diagnoses(std::span<const SkippedItem> items);
/// Empty when there is no diagnosis.
std::vector<StoragePermissionWizardStep> wizardSteps(std::span<const StoragePermissionDiagnosis> diagnoses,
                                                     bool hasCustomFolders);

} // namespace StoragePermissionAdvisor

} // namespace korvane
