#pragma once

#include "Host/FileURL.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class StoragePermissionIssueKind {
    fullDiskAccess,
    filesAndFolders,
    securityScopedAccess,
    authorization,
    readOrEnumerateAccess,
    unreadableAttributes,
};

constexpr auto rawValues(StoragePermissionIssueKind) {
    return rawValueList("fullDiskAccess", "filesAndFolders", "securityScopedAccess", "authorization",
                        "readOrEnumerateAccess", "unreadableAttributes");
}

QString permissionIssueTitle(StoragePermissionIssueKind kind, std::int64_t count, AppLanguage language);
QString permissionIssueGuidance(StoragePermissionIssueKind kind, AppLanguage language);

enum class StoragePermissionWizardStepRole {
    reviewBlockedItems,
    refreshCustomFolders,
    grantSystemAccess,
    rescan
};

constexpr auto rawValues(StoragePermissionWizardStepRole) {
    return rawValueList("reviewBlockedItems", "refreshCustomFolders", "grantSystemAccess", "rescan");
}

/// One line of the checklist that leads the user to a missing permission.
struct StoragePermissionWizardStep {
    StoragePermissionWizardStepRole role = StoragePermissionWizardStepRole::reviewBlockedItems;
    // These three describe the items of a `reviewBlockedItems` step.
    std::optional<StoragePermissionIssueKind> issueKind;
    std::int64_t count = 0;
    std::vector<FileURL> samplePaths;

    /// Floors the count at 0.
    static StoragePermissionWizardStep make(StoragePermissionWizardStep fields);

    std::string id() const;

    bool operator==(const StoragePermissionWizardStep&) const = default;
};

QString skippedRemediationTitle(const StoragePermissionWizardStep& step, AppLanguage language);
QString skippedRemediationDetail(const StoragePermissionWizardStep& step, AppLanguage language);

} // namespace korvane
