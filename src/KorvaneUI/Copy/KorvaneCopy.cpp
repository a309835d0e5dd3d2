#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::text(const QString& korean, const QString& english) const {
    return untranslatedText(korean, english);
}

QString KorvaneCopy::untranslatedText(const QString& korean, const QString& english) const {
    return language_ == AppLanguage::korean ? korean : english;
}

QString KorvaneCopy::scanModeTitle(CleanupScanMode mode) const {
    switch (mode) {
    case CleanupScanMode::standard: return text("표준", "Standard");
    case CleanupScanMode::aggressive: return text("확장", "Aggressive");
    case CleanupScanMode::direct: return text("넓은 사용자 영역", "Broader Access");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::categoryTitle(CleanupCategory category) const {
    switch (category) {
    case CleanupCategory::userCaches: return untranslatedText("사용자 캐시", "User Caches");
    case CleanupCategory::userLogs: return untranslatedText("사용자 로그", "User Logs");
    case CleanupCategory::xcodeDerivedData: return untranslatedText("Xcode 빌드 산출물", "Xcode DerivedData");
    case CleanupCategory::simulatorCaches: return untranslatedText("iOS 시뮬레이터 캐시", "Simulator Caches");
    case CleanupCategory::appSandboxCaches: return untranslatedText("Korvane 캐시", "This App's Caches");
    case CleanupCategory::appContainerCaches:
        return untranslatedText("앱 컨테이너 캐시", "App Container Caches");
    case CleanupCategory::groupContainerCaches:
        return untranslatedText("앱 그룹 공유 캐시", "Group Container Caches");
    case CleanupCategory::xcodeDeviceSupport:
        return untranslatedText("Xcode 기기 지원 파일", "Xcode DeviceSupport");
    case CleanupCategory::developerToolCaches:
        return untranslatedText("개발 도구 캐시", "Developer Tool Caches");
    case CleanupCategory::packageManagerCaches:
        return untranslatedText("패키지 매니저 캐시", "Package Manager Caches");
    case CleanupCategory::buildArchives: return untranslatedText("빌드 아카이브", "Build Archives");
    case CleanupCategory::temporaryFiles: return untranslatedText("임시 파일", "Temporary Files");
    case CleanupCategory::customFolder: return untranslatedText("사용자 지정 폴더", "Custom Folder");
    }
    Q_UNREACHABLE();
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
    switch (safety) {
    case CleanupSafety::safe: return untranslatedText("안전", "Safe");
    case CleanupSafety::caution: return untranslatedText("주의", "Caution");
    case CleanupSafety::manualReview: return untranslatedText("수동 확인", "Manual Review");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::ignoreListLoadFailure(const QString& message) const {
    return text("숨긴 항목 목록을 불러오지 못했습니다. 손상된 목록은 백업 후 초기화했습니다: " + message,
                "Could not load ignored cleanup items. The saved ignore list was backed up and reset: " +
                    message);
}

QString KorvaneCopy::ignoreListSaveFailure(const QString& message) const {
    return text("숨긴 항목 목록을 저장하지 못했습니다: " + message,
                "Could not save ignored cleanup items: " + message);
}

QString KorvaneCopy::customFoldersLoadFailure(const QString& message) const {
    return text(
        "사용자 지정 스캔 폴더를 불러오지 못했습니다. 손상된 목록은 백업 후 초기화했습니다: " + message,
        "Could not load custom scan folders. The saved folder list was backed up and reset: " + message);
}

QString KorvaneCopy::customFoldersSaveFailure(const QString& message) const {
    return text("사용자 지정 스캔 폴더를 저장하지 못했습니다: " + message,
                "Could not save custom scan folders: " + message);
}

QString KorvaneCopy::homeAccessLoadFailure(const QString& message) const {
    return text("홈 폴더 접근 권한을 불러오지 못했습니다. 손상된 데이터는 백업 후 초기화했습니다: " + message,
                "Could not load home folder access bookmark. The saved bookmark was backed up and reset: " +
                    message);
}

QString KorvaneCopy::homeAccessSaveFailure(const QString& message) const {
    return text("홈 폴더 접근 권한을 저장하지 못했습니다: " + message,
                "Could not save home folder access bookmark: " + message);
}

QString KorvaneCopy::homeAccessResolveFailure(const QString& message) const {
    return text("홈 폴더 접근 권한을 복원하지 못해 자동 해제했습니다. 다시 허용하세요: " + message,
                "Could not resolve home folder access bookmark and cleared it. Grant access again: " +
                    message);
}

QString KorvaneCopy::homeAccessExpiredMessage() const {
    return text("홈 폴더 접근 권한이 만료되어 자동 해제됐습니다. 다시 허용하세요.",
                "Home folder access bookmark expired and was cleared. Grant access again.");
}

} // namespace korvane
