#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {
namespace {

const char* koreanTitle(CleanupCategory category) {
    switch (category) {
    case CleanupCategory::userCaches: return "사용자 캐시";
    case CleanupCategory::userLogs: return "사용자 로그";
    case CleanupCategory::xcodeDerivedData: return "Xcode 빌드 산출물";
    case CleanupCategory::simulatorCaches: return "iOS 시뮬레이터 캐시";
    case CleanupCategory::appSandboxCaches: return "Korvane 캐시";
    case CleanupCategory::appContainerCaches: return "앱 컨테이너 캐시";
    case CleanupCategory::groupContainerCaches: return "앱 그룹 공유 캐시";
    case CleanupCategory::xcodeDeviceSupport: return "Xcode 기기 지원 파일";
    case CleanupCategory::developerToolCaches: return "개발 도구 캐시";
    case CleanupCategory::packageManagerCaches: return "패키지 매니저 캐시";
    case CleanupCategory::buildArchives: return "빌드 아카이브";
    case CleanupCategory::temporaryFiles: return "임시 파일";
    case CleanupCategory::customFolder: return "사용자 지정 폴더";
    }
    Q_UNREACHABLE();
}

const char* koreanExplanation(CleanupCategory category) {
    switch (category) {
    case CleanupCategory::userCaches:
        return "이 사용자의 앱 캐시 폴더(~/Library/Caches)에 쌓인 재생성 가능한 임시 데이터입니다.";
    case CleanupCategory::userLogs:
        return "이 사용자의 진단 로그 폴더(~/Library/Logs)에 쌓인 기록입니다. 문제 분석에 유용할 수 있어 "
               "검토 후 정리하세요.";
    case CleanupCategory::xcodeDerivedData:
        return "Xcode가 프로젝트별 인덱스와 빌드 중간 산출물(DerivedData)을 보관하는 폴더입니다. 다시 만들 "
               "수 있지만 삭제 후 첫 인덱싱과 빌드는 더 오래 걸립니다.";
    case CleanupCategory::simulatorCaches:
        return "iOS 시뮬레이터(CoreSimulator)가 런타임과 가상 기기 실행 중 사용하는 캐시 데이터입니다. "
               "시뮬레이터가 실행 중이면 종료 후에 정리하세요.";
    case CleanupCategory::appSandboxCaches:
        return "이 앱이 샌드박스 안에서 만든 캐시입니다. iOS와 macOS App Store 정책이 정리를 허용하는 "
               "범위입니다.";
    case CleanupCategory::appContainerCaches:
        return "샌드박스 형식으로 설치된 macOS 앱들의 캐시 데이터입니다. 해당 앱이 실행 중이면 다시 만들 수 "
               "있습니다.";
    case CleanupCategory::groupContainerCaches:
        return "여러 앱이 공유하는 그룹 컨테이너(GroupContainers) 캐시입니다. 경로에 어떤 앱이 함께 쓰는지 "
               "확인한 뒤 정리하세요.";
    case CleanupCategory::xcodeDeviceSupport:
        return "Xcode가 실기기 디버깅과 심볼 처리를 위해 보관하는 지원 파일(DeviceSupport)입니다. 다시 받을 "
               "수 있지만 다음 디버깅 준비가 느려질 수 있습니다.";
    case CleanupCategory::developerToolCaches:
        return "개발 도구가 만든 캐시와 중간 파일입니다. 실행 중인 도구나 현재 프로젝트가 쓰는 경로인지 "
               "확인하세요.";
    case CleanupCategory::packageManagerCaches:
        return "패키지 매니저가 내려받은 캐시입니다. 오프라인 빌드나 고정 의존성에 필요한지 확인한 뒤 "
               "정리하세요.";
    case CleanupCategory::buildArchives:
        return "배포 기록, 심볼 처리, 재배포에 필요할 수 있는 빌드 아카이브입니다. 보관 필요성을 먼저 "
               "확인하세요.";
    case CleanupCategory::temporaryFiles: return "오래 보관할 의도가 없는 임시 파일들입니다.";
    case CleanupCategory::customFolder:
        return "사용자가 직접 추가한 폴더입니다. 자동 선택하지 않으며 항상 수동 확인이 필요합니다.";
    }
    Q_UNREACHABLE();
}

const char* koreanTitle(CleanupSafety safety) {
    switch (safety) {
    case CleanupSafety::safe: return "안전";
    case CleanupSafety::caution: return "주의";
    case CleanupSafety::manualReview: return "수동 확인";
    }
    Q_UNREACHABLE();
}

} // namespace

QString KorvaneCopy::categoryTitle(CleanupCategory category) const {
    return untranslatedText(koreanTitle(category), displayName(category));
}

QString KorvaneCopy::categoryExplanation(CleanupCategory category) const {
    return untranslatedText(koreanExplanation(category), explanation(category));
}

QString KorvaneCopy::categoryRationale(CleanupCategory category) const {
    switch (category) {
    case CleanupCategory::userCaches:
        return text("앱이 필요하면 다시 만들 수 있는 사용자 캐시라 정리해도 안전합니다.",
                    "Flagged because apps can regenerate this user cache when needed.");
    case CleanupCategory::userLogs:
        return text("오래된 진단 로그입니다. 문제 확인이 끝났다면 정리해도 됩니다.",
                    "Flagged because diagnostic logs can often be reviewed and removed after debugging.");
    case CleanupCategory::xcodeDerivedData:
        return text("Xcode가 다시 만들 수 있는 빌드 산출물입니다. 현재 빌드가 필요 없는지 확인하세요.",
                    "Flagged because Xcode can rebuild these derived artifacts; confirm the current build "
                    "state is disposable.");
    case CleanupCategory::simulatorCaches:
        return text(
            "iOS 시뮬레이터가 다시 만들 수 있는 캐시입니다. 실행 중인 시뮬레이터를 종료한 뒤 검토하세요.",
            "Flagged because Simulator can recreate this cache; quit running Simulators before review.");
    case CleanupCategory::appSandboxCaches:
        return text("이 앱 샌드박스 안의 캐시 — iOS와 macOS App Store 정책이 허용하는 정리 범위입니다.",
                    "Flagged because this is cache data inside this app's limited sandbox scope.");
    case CleanupCategory::appContainerCaches:
        return text("샌드박스 앱의 캐시 폴더입니다. 해당 앱을 종료한 뒤 정리하세요.",
                    "Flagged because this app-container cache is usually regenerable after app relaunch.");
    case CleanupCategory::groupContainerCaches:
        return text("여러 앱이 함께 쓰는 그룹 캐시입니다. 어떤 앱이 공유하는지 확인 후 정리하세요.",
                    "Flagged as shared-container cache; review the path because multiple apps may use it.");
    case CleanupCategory::xcodeDeviceSupport:
        return text(
            "Xcode가 다시 받을 수 있는 실기기 지원 파일입니다. 계속 디버깅하는 기기 버전은 보관하세요.",
            "Flagged because Xcode can usually re-download or regenerate device support files; keep versions "
            "you still debug.");
    case CleanupCategory::developerToolCaches:
        return text(
            "개발 도구가 만든 캐시입니다. 현재 작업 중인 프로젝트가 쓰는지 확인하세요.",
            "Flagged as developer-tool cache; confirm active projects or tools no longer need this path.");
    case CleanupCategory::packageManagerCaches:
        return text("패키지 매니저가 다시 받을 수 있는 캐시입니다. 오프라인 빌드에 필요한 항목은 보관하세요.",
                    "Flagged as package-manager cache; keep items needed for offline or pinned dependency "
                    "workflows.");
    case CleanupCategory::buildArchives:
        return text("빌드 아카이브입니다. 배포 기록이나 심볼 처리에 필요한 항목은 보관하세요.",
                    "Flagged as a build archive; keep artifacts needed for symbolication, release history, "
                    "or redistribution.");
    case CleanupCategory::temporaryFiles:
        return text("오래 보관할 의도가 없는 임시 항목입니다.",
                    "Flagged because temporary items are not expected to be kept long term.");
    case CleanupCategory::customFolder:
        return text("사용자가 직접 추가한 폴더라 자동 선택 없이 수동 확인이 필요합니다.",
                    "Flagged because you explicitly added this folder; manual review is required.");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::categoryNextStep(CleanupCategory category) const {
    switch (category) {
    case CleanupCategory::userCaches:
        return text("오래된 캐시만 휴지통으로 이동하세요. 앱이 필요하면 다시 만듭니다.",
                    "Review the app path, then move stale cache folders to Trash; apps can rebuild them.");
    case CleanupCategory::userLogs:
        return text("디버깅에 필요한 로그는 열어 확인하고, 검토가 끝난 오래된 로그만 휴지통으로 이동하세요.",
                    "Open logs you still need for debugging; move old reviewed logs to Trash.");
    case CleanupCategory::xcodeDerivedData:
        return text("Xcode 빌드와 테스트를 멈춘 뒤, 현재 빌드 산출물이 필요 없을 때만 휴지통으로 이동하세요.",
                    "Stop Xcode builds and tests first; move to Trash only when current build artifacts are "
                    "disposable.");
    case CleanupCategory::simulatorCaches:
        return text(
            "실행 중인 시뮬레이터와 테스트를 먼저 종료하고, 확인된 시뮬레이터 캐시만 휴지통으로 이동하세요.",
            "Quit running Simulators and tests first, then move reviewed Simulator caches to Trash.");
    case CleanupCategory::appSandboxCaches:
        return text("이 앱 샌드박스 캐시를 검토하고 더 이상 필요 없는 캐시 데이터만 정리하세요.",
                    "Review this app's sandbox cache and clean only cache data you no longer need.");
    case CleanupCategory::appContainerCaches:
        return text("해당 앱을 먼저 종료한 뒤 다시 만들 수 있는 캐시 폴더만 휴지통으로 이동하세요.",
                    "Quit the owning app first, then move cache folders that the app can rebuild to Trash.");
    case CleanupCategory::groupContainerCaches:
        return text(
            "공유 컨테이너 식별자와 일치하는 실행 앱이 있는지 확인하세요. 여러 앱이 같은 경로를 사용할 수 "
            "있습니다.",
            "Review the group identifier and any running matching app; multiple apps may use this path.");
    case CleanupCategory::xcodeDeviceSupport:
        return text("계속 디버깅하는 기기와 iOS 버전은 보관하고, 오래된 지원 폴더만 휴지통으로 이동하세요.",
                    "Keep devices and iOS versions you still debug; move only old support folders to Trash.");
    case CleanupCategory::developerToolCaches:
        return text(
            "실행 중인 개발 도구와 빌드를 멈춘 뒤, 현재 프로젝트가 쓰지 않는 캐시만 휴지통으로 이동하세요.",
            "Stop active developer tools and builds first; move only caches that current projects no longer "
            "need.");
    case CleanupCategory::packageManagerCaches:
        return text("오프라인 빌드나 고정 버전에 필요한 캐시는 남기고, 다시 받을 수 있는 항목만 휴지통으로 "
                    "이동하세요.",
                    "Keep caches needed for offline builds or pinned versions; move only re-downloadable "
                    "items to Trash.");
    case CleanupCategory::buildArchives:
        return text(
            "배포 기록, 심볼 처리, 재배포에 필요한 아카이브는 보관하고 오래된 항목만 휴지통으로 이동하세요.",
            "Keep archives needed for release history, symbolication, or redistribution; move only old "
            "artifacts to Trash.");
    case CleanupCategory::temporaryFiles:
        return text("항목이 열려 있거나 사용 중이 아닌지 확인한 뒤 오래된 임시 파일만 휴지통으로 이동하세요.",
                    "Confirm the item is not open or in use, then move stale temporary files to Trash.");
    case CleanupCategory::customFolder:
        return text("각 경로를 직접 검토하세요. Korvane은 사용자 지정 폴더 항목을 자동 선택하지 않습니다.",
                    "Review each path manually; Korvane never auto-selects custom-folder items.");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::safetyTitle(CleanupSafety safety) const {
    return untranslatedText(koreanTitle(safety), displayName(safety));
}

QString KorvaneCopy::safetyModelTitle() const {
    return text("안전 정책", "Safety model");
}

QString KorvaneCopy::safetyModelTrashNote() const {
    return text("Mac 정리는 영구 삭제가 아니라 휴지통 이동을 기본으로 합니다.",
                "Mac cleanup moves files to Trash, not permanent delete.");
}

QString KorvaneCopy::safetyModelScopeNote() const {
    return text("기본 스캔은 사용자 캐시/로그/개발자 산출물 폴더로 제한됩니다.",
                "Default scan is limited to user cache/log/developer artifact folders.");
}

QString KorvaneCopy::safetyModelSkipNote() const {
    return text("최근 수정 항목과 심볼릭 링크는 기본적으로 건너뜁니다.",
                "Recent items and symbolic links are skipped by default.");
}

} // namespace korvane
