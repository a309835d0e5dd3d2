#include "KorvaneUI/State/Advice/DeveloperProjectArtifact.h"

#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <unordered_map>

namespace korvane {

std::optional<DeveloperProjectArtifact> artifactForFolderName(std::string_view name) {
    using enum DeveloperProjectArtifact;
    static const std::unordered_map<std::string_view, DeveloperProjectArtifact> artifactsByFolderName{
        {"node_modules", dependencyFolder}, {".build", swiftBuildFolder},
        {".dart_tool", toolMetadataFolder}, {"pods", podsFolder},
        {".next", webFrameworkFolder},      {".turbo", turboFolder},
        {"build", genericBuildFolder},      {"dist", genericDistributionFolder},
        {"target", genericTargetFolder},
    };
    const auto found = artifactsByFolderName.find(lowercased(name));
    return found == artifactsByFolderName.end() ? std::nullopt : std::optional(found->second);
}

QString title(DeveloperProjectArtifact artifact, AppLanguage language) {
    using enum DeveloperProjectArtifact;
    const KorvaneCopy copy(language);
    switch (artifact) {
    case dependencyFolder: return copy.text("프로젝트 의존성 폴더", "Local dependency folder");
    case swiftBuildFolder: return copy.text("Swift 빌드 폴더", "Swift build folder");
    case toolMetadataFolder: return copy.text("도구 메타데이터 폴더", "Tool metadata folder");
    case podsFolder: return copy.text("프로젝트 Pods 폴더", "Project Pods folder");
    case webFrameworkFolder: return copy.text("웹 프레임워크 폴더", "Web framework folder");
    case turboFolder: return copy.text("Turbo 작업 폴더", "Turbo work folder");
    case genericBuildFolder: return copy.text("build 폴더 항목", "Conditional build folder");
    case genericDistributionFolder: return copy.text("dist 폴더 항목", "Conditional dist folder");
    case genericTargetFolder: return copy.text("target 폴더 항목", "Conditional target folder");
    }
    Q_UNREACHABLE();
}

QString guidance(DeveloperProjectArtifact artifact, AppLanguage language) {
    using enum DeveloperProjectArtifact;
    const KorvaneCopy copy(language);
    switch (artifact) {
    case dependencyFolder:
        return copy.text("프로젝트 내부 의존성 폴더 항목입니다. 도구 설정과 락파일을 확인한 뒤 검토하세요.",
                         "Candidate dependency folder inside a project. Verify lockfiles and project tooling "
                         "before choosing anything.");
    case swiftBuildFolder:
        return copy.text("Swift 프로젝트의 로컬 빌드 폴더 항목입니다. 빌드 설정을 확인한 뒤 검토하세요.",
                         "Candidate local build output for a Swift project. Verify the build setup before "
                         "choosing anything.");
    case toolMetadataFolder:
        return copy.text("도구 메타데이터 항목입니다. 프로젝트 상태를 확인한 뒤 검토하세요.",
                         "Candidate tool metadata. Review the project state before choosing anything.");
    case podsFolder:
        return copy.text(
            "프로젝트 내부 Pods 항목입니다. 현재 iOS 작업에 필요한지 먼저 확인하세요.",
            "Candidate project-local dependency folder. Confirm whether current iOS work still needs it.");
    case webFrameworkFolder:
    case turboFolder:
        return copy.text(
            "프로젝트 내부 작업 폴더 항목입니다. 도구 설정을 확인한 뒤 검토하세요.",
            "Candidate project-local work folder. Verify project tooling before choosing anything.");
    case genericBuildFolder:
    case genericDistributionFolder:
    case genericTargetFolder:
        return copy.text(
            "프로젝트 빌드/캐시 폴더일 때만 참고하세요. 앱은 안전 여부를 단정하지 않습니다.",
            "Use this only if the folder is a project build artifact. The app leaves the decision with you.");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
