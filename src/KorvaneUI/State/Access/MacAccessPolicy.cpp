#include "KorvaneUI/State/Access/MacAccessPolicy.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {
namespace {

bool hasScanAccess(const MacAccessPolicy& policy) {
    return policy.supportsDirectDistributionScans || policy.hasHomeAccessBookmark;
}

} // namespace

MacAccessPolicy::PrimaryAccessCTA MacAccessPolicy::primaryAccessCTA() const {
    if (supportsDirectDistributionScans) {
        return PrimaryAccessCTA::openFullDiskAccessSettings;
    }
    return hasHomeAccessBookmark ? PrimaryAccessCTA::changeHomeFolder : PrimaryAccessCTA::grantHomeFolder;
}

bool MacAccessPolicy::showsAccessButton() const {
    return !supportsDirectDistributionScans || fullDiskAccessStatus != MacFullDiskAccessStatus::probePassed;
}

bool MacAccessPolicy::canStartScan() const {
    return !isBusy && hasScanAccess(*this);
}

QString MacAccessPolicy::onboardingScanButtonTitle(AppLanguage language) const {
    const KorvaneCopy copy(language);
    return hasScanAccess(*this) ? copy.text("스캔 시작", "Start Scan")
                                : copy.text("접근 권한을 허용하고 스캔 시작", "Grant Access and Start Scan");
}

QString MacAccessPolicy::toolbarScanButtonTitle(AppLanguage language) const {
    const KorvaneCopy copy(language);
    return canStartScan() || supportsDirectDistributionScans
               ? copy.text("새 스캔 시작", "Start New Scan")
               : copy.text("접근 권한 허용 후 스캔", "Grant Access to Scan");
}

std::optional<QString> MacAccessPolicy::scanGuidance(AppLanguage language) const {
    if (isBusy || hasScanAccess(*this)) {
        return std::nullopt;
    }
    return KorvaneCopy(language).text("홈 폴더 접근을 먼저 허용해야 스캔할 수 있습니다.",
                                      "Grant home folder access before starting a scan.");
}

QString MacAccessPolicy::panelTitle(AppLanguage language) const {
    const KorvaneCopy copy(language);
    if (!supportsDirectDistributionScans) {
        return copy.text("홈 폴더 접근 권한 허용", "Home Folder Access");
    }
    if (fullDiskAccessStatus == MacFullDiskAccessStatus::probePassed) {
        return copy.text("전체 디스크 접근 상태", "Full Disk Access status");
    }
    return copy.text("전체 디스크 접근 안내", "Full Disk Access guidance");
}

QString MacAccessPolicy::panelDetail(AppLanguage language) const {
    const KorvaneCopy copy(language);
    if (!hasScanAccess(*this)) {
        return copy.text("현재 홈 폴더 접근 권한이 없습니다. 권한 안내 배너에서 한 번만 허용하면 됩니다.",
                         "Home folder access is not yet granted. Grant it once from the prompt at the top — "
                         "this section will then unlock revoke controls.");
    }
    if (!supportsDirectDistributionScans) {
        return {};
    }
    if (fullDiskAccessStatus == MacFullDiskAccessStatus::probePassed) {
        return copy.text("보호된 사용자 위치 읽기 확인을 통과했습니다. Korvane은 계속 안전한 사용자 정리 "
                         "위치만 스캔합니다.",
                         "The protected user-location access check passed. Korvane still scans only its safe "
                         "user cleanup locations.");
    }
    return copy.text("직접 배포 버전은 홈 폴더 북마크를 요구하지 않습니다. 결과가 비어 있거나 권한 제외 "
                     "항목이 보일 때 전체 디스크 접근을 확인하세요.",
                     "Direct distribution does not require a home-folder bookmark. If results look empty or "
                     "permission skips appear, review Full Disk Access.");
}

QString accessButtonTitle(MacAccessPolicy::PrimaryAccessCTA action, AppLanguage language) {
    using enum MacAccessPolicy::PrimaryAccessCTA;
    const KorvaneCopy copy(language);
    switch (action) {
    case grantHomeFolder: return copy.text("권한 허용", "Grant Access");
    case changeHomeFolder: return copy.text("접근 권한 변경", "Change Access");
    case openFullDiskAccessSettings: return copy.text("전체 디스크 접근 열기", "Open Full Disk Access");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
