#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::scanFirstDirectNote() const {
    return text("홈 폴더 선택 없이 스캔할 수 있습니다. 읽지 못한 경로는 결과에 표시됩니다.",
                "You can scan without a home-folder picker. Unreadable paths appear in the results.");
}

QString KorvaneCopy::fullDiskAccessFootnote() const {
    return text(
        "전체 디스크 접근은 macOS 시스템 설정에서 직접 조정합니다. 읽지 못한 경로는 결과에 표시됩니다.",
        "Full Disk Access is managed in macOS System Settings. Unreadable paths are reported in "
        "results.");
}

QString KorvaneCopy::fullDiskAccessGuidanceTitle() const {
    return text("전체 디스크 접근 안내", "Full Disk Access guidance");
}

QString KorvaneCopy::fullDiskAccessGuidanceBody() const {
    return text(
        "직접 배포 버전은 홈 폴더 선택 없이 스캔을 시작할 수 있습니다. 더 넓은 사용자 영역을 읽어야 할 "
        "때는 시스템 설정 > 개인정보 보호 및 보안에서 전체 디스크 접근을 켜세요. 목록에 없으면 +로 "
        "Korvane을 추가한 뒤 켜세요.",
        "The direct-distribution app can scan without a home-folder picker. For broader user "
        "locations, open System Settings > Privacy & Security and turn on Full Disk Access. If it is "
        "not listed, use + to add Korvane, then turn it on.");
}

QString KorvaneCopy::openFullDiskAccessTitle() const {
    return text("전체 디스크 접근 열기", "Open Full Disk Access");
}

QString KorvaneCopy::homeFolderGateTitle() const {
    return text("홈 폴더 접근 권한 허용", "Grant Home Folder Access");
}

QString KorvaneCopy::homeFolderGateBody() const {
    return text("Korvane이 홈 폴더에 접근할 수 있어야 저장 공간 분석을 시작할 수 있습니다. 접근을 허용하면 "
                "분석이 자동으로 시작됩니다.",
                "Korvane needs access to your home folder before insights can run. Grant home folder access "
                "and the scan will start automatically.");
}

QString KorvaneCopy::skippedForAccessNotice(qint64 count) const {
    return filledText(
        "접근 권한 때문에 {0}개 항목을 건너뛰었습니다. 아래 목록은 읽을 수 있었던 범위입니다.",
        "Skipped {0} items because of access permissions. The list below covers only what could "
        "be read.",
        count);
}

} // namespace korvane
