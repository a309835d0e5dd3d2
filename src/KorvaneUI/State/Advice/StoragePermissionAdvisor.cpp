#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"

#include "Host/Text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace korvane::StoragePermissionAdvisor {
namespace {

using Kind = StoragePermissionIssueKind;
using Role = StoragePermissionWizardStepRole;

constexpr std::size_t maximumSamplePaths = 3;

// The first match wins, so the specific phrases come before the general words. A custom folder whose record
// is stale was deleted and made again: that is no permission problem, and its own reason says what to do.
constexpr std::pair<std::string_view, Kind> keywords[] = {
    {"security-scoped access", Kind::securityScopedAccess},
    {"security scoped", Kind::securityScopedAccess},
    {"full disk access", Kind::fullDiskAccess},
    {"files & folders", Kind::filesAndFolders},
    {"folder access", Kind::filesAndFolders},
    {"not authorized", Kind::authorization},
    {"unauthorized", Kind::authorization},
    {"could not verify file attributes safely", Kind::unreadableAttributes},
    {"inaccessible", Kind::unreadableAttributes},
    {"unreadable", Kind::unreadableAttributes},
    {"permission", Kind::readOrEnumerateAccess},
    {"operation not permitted", Kind::readOrEnumerateAccess},
    {"not permitted", Kind::readOrEnumerateAccess},
    {"denied", Kind::readOrEnumerateAccess},
    {"could not read", Kind::readOrEnumerateAccess},
    {"could not enumerate", Kind::readOrEnumerateAccess},
    {"could not open", Kind::readOrEnumerateAccess},
    {"couldn’t be opened", Kind::readOrEnumerateAccess},
};

// A reason puts its absolute path last. A folder there may be called anything, such as "permissions".
std::string_view withoutPath(std::string_view reason) {
    return reason.substr(0, reason.find(" /"));
}

StoragePermissionWizardStep reviewStep(const StoragePermissionDiagnosis& diagnosis) {
    StoragePermissionWizardStep step{
        .role = Role::reviewBlockedItems, .issueKind = diagnosis.kind, .count = diagnosis.count()};
    for (const SkippedItem& item :
         std::span(diagnosis.items).first(std::min(diagnosis.items.size(), maximumSamplePaths))) {
        step.samplePaths.push_back(item.url);
    }
    return step;
}

} // namespace

std::optional<Kind> issueKind(std::string_view reason) {
    const std::string words = lowercased(withoutPath(reason));
    for (const auto& [keyword, kind] : keywords) {
        if (words.find(keyword) != std::string::npos) {
            return kind;
        }
    }
    return std::nullopt;
}

bool isPermissionIssue(std::string_view reason) {
    return issueKind(reason).has_value();
}

std::vector<SkippedItem> permissionRelatedItems(std::span<const SkippedItem> items) {
    std::vector<SkippedItem> related;
    std::ranges::copy_if(items, std::back_inserter(related), isPermissionIssue, &SkippedItem::reason);
    return related;
}

std::vector<StoragePermissionDiagnosis> diagnoses(std::span<const SkippedItem> items) {
    std::vector<StoragePermissionDiagnosis> byKind;
    for (const Kind kind : allCases<Kind>()) {
        byKind.push_back({.kind = kind});
    }
    for (const SkippedItem& item : items) {
        if (const auto kind = issueKind(item.reason)) {
            byKind[static_cast<std::size_t>(*kind)].items.push_back(item);
        }
    }
    std::erase_if(byKind,
                  [](const StoragePermissionDiagnosis& diagnosis) { return diagnosis.items.empty(); });
    return byKind;
}

std::vector<StoragePermissionWizardStep> wizardSteps(std::span<const StoragePermissionDiagnosis> diagnoses,
                                                     bool hasCustomFolders) {
    if (diagnoses.empty()) {
        return {};
    }
    std::vector<StoragePermissionWizardStep> steps;
    std::ranges::transform(diagnoses, std::back_inserter(steps), reviewStep);
    if (hasCustomFolders ||
        std::ranges::count(diagnoses, Kind::securityScopedAccess, &StoragePermissionDiagnosis::kind) > 0) {
        steps.push_back({.role = Role::refreshCustomFolders});
    }
    steps.push_back({.role = Role::grantSystemAccess});
    steps.push_back({.role = Role::rescan});
    return steps;
}

} // namespace korvane::StoragePermissionAdvisor
