#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"
#include "KorvaneUI/State/Advice/DeveloperProjectArtifact.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

/// In the order in which opportunities are listed.
enum class DeveloperProjectActivityLevel { inactive, stale, recent, unknown };

constexpr auto rawValues(DeveloperProjectActivityLevel) {
    return rawValueList("inactive", "stale", "recent", "unknown");
}

/// A candidate in one of the user's own folders that is named like a project's build or dependency folder.
/// It only informs: nothing is selected because of it.
struct DeveloperProjectAdvisoryOpportunity {
    /// The candidate's.
    std::string id;
    DeveloperProjectArtifact artifact = DeveloperProjectArtifact::dependencyFolder;
    DeveloperProjectActivityLevel activityLevel = DeveloperProjectActivityLevel::unknown;
    FileURL projectPath;
    FileURL candidatePath;
    std::string displayName;
    std::int64_t sizeBytes = 0;
    std::optional<Date> lastModified;
    std::optional<std::int64_t> ageInDays;

    static std::optional<DeveloperProjectAdvisoryOpportunity> of(const CleanupCandidate& candidate, Date now);
    /// Least active first, then largest first, then by path.
    static std::vector<DeveloperProjectAdvisoryOpportunity>
    opportunities(std::span<const CleanupCandidate> candidates, Date now);
    /// Tools keep folders with the same names in their own caches, and those are no project of the user's.
    static bool isExcludedProjectPath(std::string_view path);

    static std::int64_t
    staleOrInactiveCount(std::span<const DeveloperProjectAdvisoryOpportunity> opportunities);
    static std::int64_t projectCount(std::span<const DeveloperProjectAdvisoryOpportunity> opportunities);

    QString activityGuidance(AppLanguage language) const;

    bool operator==(const DeveloperProjectAdvisoryOpportunity&) const = default;
};

} // namespace korvane
