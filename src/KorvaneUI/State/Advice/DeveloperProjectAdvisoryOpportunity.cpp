#include "KorvaneUI/State/Advice/DeveloperProjectAdvisoryOpportunity.h"

#include "Host/UnicodeText.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Advice/PathMatching.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace korvane {
namespace {

using Opportunity = DeveloperProjectAdvisoryOpportunity;
using Level = DeveloperProjectActivityLevel;

constexpr double secondsPerDay = 86'400;
constexpr std::int64_t daysUntilStale = 30;
constexpr std::int64_t daysUntilInactive = 90;

// In lower case and between slashes, so that only whole components match.
constexpr std::string_view excludedPathFragments[] = {
    "/library/developer/",
    "/library/caches/",
    "/library/application support/",
    "/.npm/",
    "/.gradle/caches/",
    "/.pub-cache/",
    "/.cache/",
    "/.local/share/",
    "/.config/",
    "/.yarn/",
    "/.pnpm-store/",
    "/library/pnpm/",
    "/.cargo/",
    "/.m2/",
    "/.nuget/",
    "/go/pkg/mod/",
    "/.cocoapods/",
    "/.bun/",
    "/usr/local/lib/node_modules/",
    "/opt/homebrew/lib/node_modules/",
    "/.docker/",
    "/library/containers/",
    "/library/group containers/",
    "/var/lib/docker/",
};

Level activityLevelAt(std::int64_t ageInDays) {
    if (ageInDays >= daysUntilInactive) {
        return Level::inactive;
    }
    return ageInDays >= daysUntilStale ? Level::stale : Level::recent;
}

} // namespace

std::optional<Opportunity> Opportunity::of(const CleanupCandidate& candidate, Date now) {
    if (candidate.category != CleanupCategory::customFolder) {
        return std::nullopt;
    }
    const auto artifact = artifactForFolderName(candidate.url.lastPathComponent());
    if (!artifact || isExcludedProjectPath(candidate.url.path())) {
        return std::nullopt;
    }
    Opportunity opportunity{.id = candidate.id,
                            .artifact = *artifact,
                            .projectPath = candidate.url.parent(),
                            .candidatePath = candidate.url,
                            .displayName = candidate.displayName,
                            .sizeBytes = candidate.sizeBytes,
                            .lastModified = candidate.lastModified};
    if (candidate.lastModified) {
        const auto days =
            static_cast<std::int64_t>(std::max(now - *candidate.lastModified, 0.0) / secondsPerDay);
        opportunity.ageInDays = days;
        opportunity.activityLevel = activityLevelAt(days);
    }
    return opportunity;
}

std::vector<Opportunity> Opportunity::opportunities(std::span<const CleanupCandidate> candidates, Date now) {
    // Collating is slow, so each path gets its key once and not in every comparison.
    std::vector<std::pair<Opportunity, std::string>> keyed;
    for (const CleanupCandidate& candidate : candidates) {
        if (auto opportunity = of(candidate, now)) {
            keyed.emplace_back(std::move(*opportunity), naturalSortKey(candidate.url.text()));
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& left, const auto& right) {
        return std::tie(left.first.activityLevel, right.first.sizeBytes, left.second) <
               std::tie(right.first.activityLevel, left.first.sizeBytes, right.second);
    });

    std::vector<Opportunity> sorted;
    sorted.reserve(keyed.size());
    for (auto& [opportunity, key] : keyed) {
        sorted.push_back(std::move(opportunity));
    }
    return sorted;
}

bool Opportunity::isExcludedProjectPath(std::string_view path) {
    std::string text = '/' + pathForMatching(path);
    const auto areBothSlashes = [](char left, char right) { return left == '/' && right == '/'; };
    text.erase(std::unique(text.begin(), text.end(), areBothSlashes), text.end());
    return std::ranges::any_of(excludedPathFragments, [&](std::string_view fragment) {
        return text.find(fragment) != std::string::npos;
    });
}

std::int64_t Opportunity::staleOrInactiveCount(std::span<const Opportunity> opportunities) {
    return std::ranges::count_if(opportunities, [](const Opportunity& opportunity) {
        return opportunity.activityLevel == Level::inactive || opportunity.activityLevel == Level::stale;
    });
}

std::int64_t Opportunity::projectCount(std::span<const Opportunity> opportunities) {
    std::unordered_set<std::string_view> projects;
    for (const Opportunity& opportunity : opportunities) {
        projects.insert(opportunity.projectPath.path());
    }
    return std::ssize(projects);
}

QString Opportunity::activityGuidance(AppLanguage language) const {
    const KorvaneCopy copy(language);
    const QString days = QString::number(
        ageInDays.value_or(activityLevel == Level::inactive ? daysUntilInactive : daysUntilStale));
    switch (activityLevel) {
    case Level::inactive:
        return copy.text("최근 수정이 약 " + days + "일 전입니다. 오래된 프로젝트인지 먼저 확인하세요.",
                         "Last changed about " + days +
                             " days ago. Confirm whether the project is still active.");
    case Level::stale:
        return copy.text("최근 수정이 약 " + days + "일 전입니다. 현재 작업 중인 프로젝트인지 확인하세요.",
                         "Last changed about " + days +
                             " days ago. Check whether this project is current work.");
    case Level::recent:
        return copy.text("최근 활동 흔적이 있어 보입니다. 진행 중인 작업일 수 있습니다.",
                         "Recent activity is visible, so this may be current work.");
    case Level::unknown:
        return copy.text("수정일 정보가 없어 보수적으로 검토해야 합니다.",
                         "No modification-date evidence is available; review conservatively.");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
