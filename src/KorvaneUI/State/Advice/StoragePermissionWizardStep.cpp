#include "KorvaneUI/State/Advice/StoragePermissionWizardStep.h"

#include "CleanerCore/Support/Totals.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

using Kind = StoragePermissionIssueKind;
using Role = StoragePermissionWizardStepRole;

StoragePermissionWizardStep StoragePermissionWizardStep::make(StoragePermissionWizardStep fields) {
    fields.count = atLeastZero(fields.count);
    return fields;
}

std::string StoragePermissionWizardStep::id() const {
    std::string text = std::string(rawValue(role)) + ':';
    if (issueKind) {
        text += std::string(rawValue(*issueKind)) + ':';
    }
    text += std::to_string(count) + ':';
    const char* separator = "";
    for (const FileURL& path : samplePaths) {
        text += separator + path.identifierText();
        separator = "|";
    }
    return text;
}

QString permissionIssueTitle(Kind kind, std::int64_t count, AppLanguage language) {
    const KorvaneCopy copy(language);
    const QString digits = QString::number(count);
    switch (kind) {
    case Kind::fullDiskAccess:
        return copy.text("전체 디스크 접근 필요 · " + digits + "개", "Full Disk Access needed · " + digits);
    case Kind::filesAndFolders:
        return copy.text("파일 및 폴더 권한 필요 · " + digits + "개",
                         "Files & Folders permission needed · " + digits);
    case Kind::securityScopedAccess:
        return copy.text("저장된 폴더 권한 확인 필요 · " + digits + "개",
                         "Security-scoped bookmark needs review · " + digits);
    case Kind::authorization:
        return copy.text("사용자 허용 필요 · " + digits + "개", "User authorization needed · " + digits);
    case Kind::readOrEnumerateAccess:
        return copy.text("읽기/열거 권한 제한 · " + digits + "개",
                         "Read/enumeration access limited · " + digits);
    case Kind::unreadableAttributes:
        return copy.text("속성 확인 실패 · " + digits + "개",
                         "File attributes could not be verified · " + digits);
    }
    Q_UNREACHABLE();
}

QString permissionIssueGuidance(Kind kind, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (kind) {
    case Kind::fullDiskAccess:
        return copy.text("시스템 설정 > 개인정보 보호 및 보안에서 전체 디스크 접근을 허용하세요.",
                         "Check Full Disk Access in System Settings > Privacy & Security.");
    case Kind::filesAndFolders:
        return copy.text("필요한 위치를 파일 및 폴더 권한에 추가하거나 허용하세요.",
                         "Confirm the expected locations are allowed under Files & Folders.");
    case Kind::securityScopedAccess:
        return copy.text("사용자 지정 폴더를 다시 추가해 만료되거나 손상된 북마크를 갱신하세요.",
                         "Re-add the custom folder to refresh an expired or invalid bookmark.");
    case Kind::authorization:
        return copy.text("macOS 허용 대화상자를 다시 확인하거나 앱 권한을 재설정하세요.",
                         "Review the macOS authorization prompt or reset this app's folder permission.");
    case Kind::readOrEnumerateAccess:
        return copy.text("해당 폴더를 열 수 있는지 확인하고 필요하면 상위 폴더 권한을 부여하세요.",
                         "Verify the folder can be opened and grant access to the parent folder if needed.");
    case Kind::unreadableAttributes:
        return copy.text("경로가 존재하고 파일 속성을 안전하게 읽을 수 있는지 확인하세요.",
                         "Confirm the path still exists and that file attributes can be read safely.");
    }
    Q_UNREACHABLE();
}

QString skippedRemediationTitle(const StoragePermissionWizardStep& step, AppLanguage language) {
    if (step.role == Role::reviewBlockedItems && step.issueKind) {
        return permissionIssueTitle(*step.issueKind, step.count, language);
    }
    const KorvaneCopy copy(language);
    switch (step.role) {
    case Role::reviewBlockedItems: return copy.text("건너뛴 항목 확인", "Review skipped items");
    case Role::refreshCustomFolders: return copy.text("사용자 지정 폴더 다시 추가", "Refresh custom folders");
    case Role::grantSystemAccess:
        return copy.text("macOS 개인정보 보호 권한 허용", "Grant macOS privacy access");
    case Role::rescan: return copy.text("다시 스캔해 확인", "Rescan to verify");
    }
    Q_UNREACHABLE();
}

QString skippedRemediationDetail(const StoragePermissionWizardStep& step, AppLanguage language) {
    if (step.role == Role::reviewBlockedItems && step.issueKind) {
        return permissionIssueGuidance(*step.issueKind, language);
    }
    const KorvaneCopy copy(language);
    switch (step.role) {
    case Role::reviewBlockedItems:
        return copy.text("어떤 경로를 건너뛰었는지 확인하세요.", "Check which paths were skipped.");
    case Role::refreshCustomFolders:
        return copy.text(
            "사용자 지정 폴더를 만료된 북마크나 접근 실패로 건너뛴 경우 폴더를 제거한 뒤 다시 추가하세요.",
            "If custom folders were skipped because a bookmark expired or access failed, remove and add "
            "those folders again.");
    case Role::grantSystemAccess:
        return copy.text(
            "시스템 설정 > 개인정보 보호 및 보안에서 파일 및 폴더 또는 전체 디스크 접근을 허용하세요.",
            "Open System Settings > Privacy & Security and grant Files & Folders or Full Disk Access.");
    case Role::rescan:
        return copy.text(
            "권한 변경 후 정리 또는 저장 공간 분석을 다시 실행해 건너뛴 항목이 줄었는지 확인하세요.",
            "After changing access, run Cleanup or Insights scan again and confirm skipped items decreased.");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
