#include "KorvaneUI/State/Advice/DeveloperCleanupAdvisory.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Advice/PathMatching.h"

#include <QStringList>

namespace korvane {

using Kind = DeveloperCleanupAdvisoryKind;

std::optional<DeveloperCleanupAdvisory>
DeveloperCleanupAdvisory::advisory(CleanupCategory category, std::string_view path, AppLanguage language) {
    switch (category) {
    case CleanupCategory::xcodeDerivedData: return of(Kind::xcodeDerivedData, language);
    case CleanupCategory::simulatorCaches:
        return of(isPerDeviceSimulatorCachePath(path) ? Kind::simulatorDeviceCaches : Kind::simulatorCaches,
                  language);
    case CleanupCategory::xcodeDeviceSupport: return of(Kind::xcodeDeviceSupport, language);
    case CleanupCategory::developerToolCaches: return of(Kind::developerToolCaches, language);
    case CleanupCategory::packageManagerCaches: return of(Kind::packageManagerCaches, language);
    case CleanupCategory::buildArchives: return of(Kind::buildArchives, language);
    default: return std::nullopt;
    }
}

bool DeveloperCleanupAdvisory::isPerDeviceSimulatorCachePath(std::string_view path) {
    constexpr std::string_view devices = "/library/developer/coresimulator/devices/";
    constexpr std::string_view caches = "/data/library/caches";
    const std::string text = pathForMatching(path);
    const auto devicesAt = text.find(devices);
    if (devicesAt == std::string::npos) {
        return false;
    }
    const auto cachesAt = text.find(caches, devicesAt + devices.size());
    return cachesAt != std::string::npos && text[cachesAt + caches.size()] == '/';
}

QString DeveloperCleanupAdvisory::combinedText() const {
    return QStringList{title, summary, regeneration, impact, prerequisite, action}.join(' ');
}

DeveloperCleanupAdvisory DeveloperCleanupAdvisory::of(Kind kind, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (kind) {
    case Kind::xcodeDerivedData:
        return {
            .kind = kind,
            .title = copy.text("Xcode 빌드 산출물 안내", "Xcode build artifact guidance"),
            .summary = copy.text(
                "DerivedData는 Xcode가 프로젝트별 인덱스와 빌드 중간 결과를 보관하는 폴더입니다.",
                "DerivedData stores per-project indexes and intermediate build products created by Xcode."),
            .regeneration = copy.text("필요하면 Xcode가 다시 만들 수 있습니다.",
                                      "Xcode can rebuild these artifacts when the project needs them again."),
            .impact = copy.text(
                "삭제 후 첫 인덱싱과 빌드는 더 오래 걸리고, 진행 중인 빌드는 다시 시작해야 할 수 있습니다.",
                "The next indexing pass or build may take longer, and active builds may need to restart."),
            .prerequisite = copy.text(
                "Xcode에서 실행 중인 빌드와 테스트를 멈춘 뒤 현재 작업 프로젝트인지 확인하세요.",
                "Stop active Xcode builds and tests, then confirm the project artifacts are disposable."),
            .action =
                copy.text("Korvane에서는 스캔된 항목을 검토한 다음 필요 없을 때만 휴지통으로 이동하세요.",
                          "In Korvane, review scanned items and move them to Trash only when you no longer "
                          "need the current build state."),
        };
    case Kind::simulatorCaches:
        return {
            .kind = kind,
            .title = copy.text("iOS 시뮬레이터 캐시 안내", "iOS Simulator cache guidance"),
            .summary = copy.text("CoreSimulator 캐시는 iOS 시뮬레이터가 런타임과 앱 실행 중 다시 만들 수 "
                                 "있는 데이터를 보관합니다.",
                                 "CoreSimulator caches hold data the iOS Simulator can recreate while "
                                 "runtimes and apps launch."),
            .regeneration = copy.text("시뮬레이터가 필요하면 대부분 다시 생성합니다.",
                                      "Simulator can recreate most of this cache when it is needed again."),
            .impact = copy.text("다음 시뮬레이터 실행이나 앱 설치가 잠시 느려질 수 있습니다.",
                                "The next Simulator launch or app install may be slower for a short time."),
            .prerequisite =
                copy.text("실행 중인 시뮬레이터와 Xcode 테스트 세션을 먼저 종료하세요.",
                          "Quit running Simulators and Xcode test sessions before reviewing these items."),
            .action = copy.text("확인된 캐시만 선택해 휴지통으로 이동하세요.",
                                "Move only reviewed Simulator cache items to Trash."),
        };
    case Kind::simulatorDeviceCaches:
        return {
            .kind = kind,
            .title = copy.text("시뮬레이터 기기별 캐시 안내", "Per-device Simulator cache guidance"),
            .summary = copy.text(
                "CoreSimulator/Devices 아래의 data/Library/Caches는 특정 가상 기기의 앱별 실행 캐시입니다.",
                "data/Library/Caches under CoreSimulator/Devices belongs to one virtual device and its "
                "installed apps."),
            .regeneration = copy.text(
                "해당 시뮬레이터 기기를 다시 실행하면 앱과 런타임이 필요한 캐시를 다시 만들 수 있습니다.",
                "That Simulator device can recreate needed app and runtime cache data after relaunch."),
            .impact = copy.text(
                "앱별 로그인 상태나 테스트 준비 시간이 달라질 수 있어 자동 선택하지 않습니다.",
                "App-specific state or test setup time can change, so these items stay manual-review."),
            .prerequisite = copy.text(
                "그 가상 기기를 사용 중인 테스트와 시뮬레이터를 종료하고, 보관할 기기인지 확인하세요.",
                "Quit tests and Simulators using that virtual device, then confirm the device path is no "
                "longer important."),
            .action =
                copy.text("기기 식별 경로를 검토한 뒤 더 이상 필요 없는 캐시만 휴지통으로 이동하세요.",
                          "Review the device identifier path and move only unneeded cache items to Trash."),
        };
    case Kind::xcodeDeviceSupport:
        return {
            .kind = kind,
            .title = copy.text("Xcode 기기 지원 파일 안내", "Xcode DeviceSupport guidance"),
            .summary = copy.text(
                "DeviceSupport는 Xcode가 실기기 디버깅과 심볼 처리를 위해 보관하는 버전별 지원 파일입니다.",
                "DeviceSupport folders store version-specific files Xcode uses for physical-device debugging "
                "and symbols."),
            .regeneration = copy.text(
                "필요하면 Xcode가 다시 받거나 준비할 수 있습니다.",
                "Xcode can usually fetch or prepare support files again when a device requires them."),
            .impact = copy.text(
                "삭제한 iOS 버전의 기기를 다시 연결하면 다음 디버깅 준비가 느려질 수 있습니다.",
                "Reconnecting a device for a removed iOS version may make the next debugging setup slower."),
            .prerequisite = copy.text("계속 디버깅하는 기기와 iOS 버전의 폴더는 보관하세요.",
                                      "Keep folders for devices and iOS versions you still debug."),
            .action = copy.text("오래된 지원 폴더라고 확인한 항목만 휴지통으로 이동하세요.",
                                "Move only confirmed old support folders to Trash."),
        };
    case Kind::developerToolCaches:
        return {
            .kind = kind,
            .title = copy.text("개발 도구 캐시 안내", "Developer tool cache guidance"),
            .summary = copy.text("개발 도구 캐시는 빌드, 인덱싱, 테스트 준비 중 생긴 중간 파일입니다.",
                                 "Developer tool caches are intermediate files created during builds, "
                                 "indexing, and test preparation."),
            .regeneration = copy.text("필요하면 도구가 작업 과정에서 다시 만들 수 있습니다.",
                                      "The owning tools can recreate needed cache data during later work."),
            .impact = copy.text(
                "정리 후 다음 빌드나 인덱싱 준비가 더 오래 걸릴 수 있습니다.",
                "The next build, index, or test setup may take longer after these caches are moved aside."),
            .prerequisite = copy.text(
                "실행 중인 빌드, 테스트, 편집기 작업을 멈추고 현재 프로젝트가 쓰는 위치인지 확인하세요.",
                "Stop active builds, tests, and editor tasks, then confirm the path is not part of current "
                "work."),
            .action = copy.text("현재 작업에 필요 없다고 확인한 캐시만 휴지통으로 이동하세요.",
                                "Move only developer tool caches you have reviewed as unnecessary to Trash."),
        };
    case Kind::packageManagerCaches:
        return {
            .kind = kind,
            .title = copy.text("패키지 매니저 캐시 안내", "Package-manager cache guidance"),
            .summary = copy.text("Homebrew, pip, Poetry, npm, pnpm, Yarn, Gradle, Cargo 같은 도구가 내려받은 "
                                 "패키지 캐시입니다.",
                                 "Package-manager caches can include downloads from Homebrew, pip, Poetry, "
                                 "npm, pnpm, Yarn, Gradle, and Cargo."),
            .regeneration = copy.text(
                "네트워크와 저장소가 가능하면 필요한 패키지를 다시 받을 수 있습니다.",
                "Packages can usually be downloaded again when networks and registries are available."),
            .impact = copy.text(
                "오프라인 빌드, 고정 버전, 큰 의존성 설치가 느려지거나 다시 준비가 필요할 수 있습니다.",
                "Offline builds, pinned versions, or large dependency installs may take longer or need setup "
                "again."),
            .prerequisite = copy.text("잠금 파일, 사내 저장소, 오프라인 작업에 필요한 캐시인지 확인하세요.",
                                      "Confirm whether lockfiles, internal registries, or offline work still "
                                      "depend on the cached packages."),
            .action = copy.text("다시 받을 수 있다고 판단한 캐시만 휴지통으로 이동하세요.",
                                "Move only cache entries you expect to download again to Trash."),
        };
    case Kind::buildArchives:
        return {
            .kind = kind,
            .title = copy.text("빌드 아카이브 안내", "Build archive guidance"),
            .summary =
                copy.text("빌드 아카이브는 배포 기록, 심볼 처리, 다시 배포할 산출물을 보관할 수 있습니다.",
                          "Build archives may hold release history, symbolication material, and "
                          "redistributable artifacts."),
            .regeneration = copy.text(
                "일부 산출물은 같은 소스와 설정으로 다시 만들 수 있지만 결과가 완전히 같지 않을 수 있습니다.",
                "Some artifacts can be rebuilt from the same source and settings, but exact results can "
                "differ."),
            .impact =
                copy.text("아카이브를 치우면 과거 릴리스 확인이나 심볼 조사에 시간이 더 걸릴 수 있습니다.",
                          "Removing archives can make past release checks or symbol investigations slower."),
            .prerequisite = copy.text(
                "배포, 심볼 처리, 고객 지원에 필요한 기록인지 먼저 확인하세요.",
                "Confirm whether release, symbolication, or support workflows still need the archive."),
            .action = copy.text("보관 가치가 없다고 확인한 아카이브만 휴지통으로 이동하세요.",
                                "Move only archives you have reviewed as no longer needed to Trash."),
        };
    }
    Q_UNREACHABLE();
}

} // namespace korvane
