#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Copy/KorvaneLocalizer.h"

namespace korvane {

QString KorvaneCopy::homeAccessTitle() const {
    return text("홈 폴더 접근 권한 허용", "Home Folder Access");
}

QString KorvaneCopy::homeAccessExplanation() const {
    return text("Korvane이 사용자 캐시와 로그를 읽으려면 홈 폴더 접근이 필요합니다. 선택 창에서 홈 폴더 또는 "
                "Library 폴더를 한 번 허용하세요. 이후에는 저장된 권한으로 스캔합니다.",
                "Korvane needs access to your home folder or Library folder to read user caches and logs. "
                "Grant access once in the folder picker; future scans reuse the saved permission.");
}

QString KorvaneCopy::grantAccessTitle() const {
    return text("접근 권한 허용", "Grant Access");
}

QString KorvaneCopy::revokeAccessTitle() const {
    return text("접근 권한 해제", "Revoke Access");
}

QString KorvaneCopy::homeAccessGrantedStatus(const QString& path) const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::homeAccessGrantedStatus, {path});
}

QString KorvaneCopy::homeAccessNotGrantedNote() const {
    return text("현재 홈 폴더 접근 권한이 없습니다. 권한 안내 배너에서 한 번만 허용하면 됩니다.",
                "Home folder access is not yet granted. Grant it once from the prompt at the top — this "
                "section will then unlock revoke controls.");
}

QString KorvaneCopy::selectHomeFolderTitle() const {
    return text("홈 폴더 선택", "Select Home Folder");
}

QString KorvaneCopy::selectHomeFolderMessage() const {
    return text("Korvane이 사용자의 캐시와 로그를 확인할 수 있도록 홈 폴더 또는 Library 폴더를 선택하세요.",
                "Select your home folder (or ~/Library) so Korvane can scan user caches and logs.");
}

QString KorvaneCopy::firstRunSetupTitle() const {
    return text("시작하기", "First-run setup");
}

QString KorvaneCopy::onboardingHeadline() const {
    return text("삭제보다 먼저, 무엇을 정리할지 확인합니다.",
                "Review what will be cleaned before anything moves.");
}

QString KorvaneCopy::onboardingSummary() const {
    return text(
        "사용자의 캐시와 로그를 스캔한 뒤 정리할 항목을 먼저 보여 주고, 선택한 항목만 휴지통으로 옮깁니다.",
        "Scan user caches and logs, review the list first, then move only confirmed items to Trash.");
}

QString KorvaneCopy::onboardingFlowLine() const {
    return text("스캔 → 검토 → 휴지통 이동", "Scan → Review → Move to Trash");
}

QString KorvaneCopy::onboardingLanguageTitle() const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::macOnboardingLanguageTitle);
}

QString KorvaneCopy::onboardingLanguageBody() const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::macOnboardingLanguageBody);
}

QString KorvaneCopy::onboardingSafetyTitle() const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::macOnboardingSafetyTitle);
}

QString KorvaneCopy::onboardingSafetyBody() const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::macOnboardingSafetyBody);
}

QString KorvaneCopy::scanFirstTitle() const {
    return text("스캔 먼저", "Scan first");
}

QString KorvaneCopy::scanFirstNote() const {
    return text("앱을 열어도 곧바로 정리하지 않습니다. 경로와 크기, 안전 여부를 먼저 보여 준 뒤 사용자가 "
                "항목을 선택합니다.",
                "The app does not clean on launch. It lists paths, sizes, and safety context before you "
                "choose anything.");
}

QString KorvaneCopy::userSelectedAccessTitle() const {
    return text("직접 허용한 폴더만", "User-selected access");
}

QString KorvaneCopy::userSelectedAccessNote() const {
    return text(
        "폴더 접근은 이 기기에만 저장되는 보안 북마크로 보관되며, 설정에서 언제든 변경할 수 있습니다.",
        "Folder access is saved as a local security-scoped bookmark and can be changed in Settings.");
}

QString KorvaneCopy::startScanButtonTitle(bool hasHomeAccess) const {
    return hasHomeAccess ? text("스캔 시작", "Start Scan")
                         : text("접근 권한을 허용하고 스캔 시작", "Grant Access and Start Scan");
}

QString KorvaneCopy::setUpLaterTitle() const {
    return text("나중에 설정", "Set Up Later");
}

QString KorvaneCopy::setUpLaterNote() const {
    return text("나중에 설정해도 시스템 상태 요약은 볼 수 있습니다. 정리 스캔은 홈 폴더 접근을 허용해야 "
                "시작할 수 있습니다.",
                "You can still view system status without access. Cleanup scans unlock after home folder "
                "access is granted.");
}

QString KorvaneCopy::languageTitle() const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::languageTitle);
}

QString KorvaneCopy::settingsLanguageBody() const {
    return KorvaneLocalizer(language_).string(KorvaneI18nKey::settingsLanguageBody);
}

} // namespace korvane
