#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <optional>
#include <string_view>

namespace korvane {

/// A folder that a project's tools make, and can make again.
enum class DeveloperProjectArtifact {
    dependencyFolder,
    swiftBuildFolder,
    toolMetadataFolder,
    podsFolder,
    webFrameworkFolder,
    turboFolder,
    genericBuildFolder,
    genericDistributionFolder,
    genericTargetFolder,
};

constexpr auto rawValues(DeveloperProjectArtifact) {
    return rawValueList("dependencyFolder", "swiftBuildFolder", "toolMetadataFolder", "podsFolder",
                        "webFrameworkFolder", "turboFolder", "genericBuildFolder",
                        "genericDistributionFolder", "genericTargetFolder");
}

/// Letter case does not count.
std::optional<DeveloperProjectArtifact> artifactForFolderName(std::string_view name);

QString title(DeveloperProjectArtifact artifact, AppLanguage language);
QString guidance(DeveloperProjectArtifact artifact, AppLanguage language);

} // namespace korvane
