#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::appName() const {
    return "Korvane";
}

QString KorvaneCopy::scanModeTitle(CleanupScanMode mode) const {
    switch (mode) {
    case CleanupScanMode::standard: return text("표준", "Standard");
    case CleanupScanMode::aggressive: return text("확장", "Aggressive");
    case CleanupScanMode::direct: return text("넓은 사용자 영역", "Broader Access");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::scanModeLabel() const {
    return text("스캔 모드", "Scan Mode");
}

QString KorvaneCopy::scanModeHelp(bool directModeAvailable) const {
    // It names the choices as they are drawn (`scanModeTitle`).
    return directModeAvailable ? text("표준, 확장, 또는 넓은 사용자 영역 스캔을 선택합니다. 넓은 스캔 결과도 "
                                      "휴지통으로 이동하기 전에 직접 검토해야 합니다.",
                                      "Choose Standard, Aggressive, or Broader Access scans. Broader "
                                      "results still require manual review before cleanup.")
                               : text("표준 또는 확장 스캔을 선택합니다. 넓은 스캔 결과도 휴지통으로 "
                                      "이동하기 전에 직접 검토해야 합니다.",
                                      "Choose Standard or Aggressive scans. Broader results still require "
                                      "manual review before cleanup.");
}

QString KorvaneCopy::aggressiveScanWarningTitle() const {
    return text("확장 스캔 주의", "Aggressive Scan Warning");
}

QString KorvaneCopy::aggressiveScanWarningBody() const {
    return text(
        "더 많은 앱 컨테이너/개발자 캐시를 찾지만, 자동 선택하지 않습니다. 실행 중인 앱의 캐시나 중요한 개발 "
        "파일이 포함될 수 있으니 경로를 직접 확인한 뒤 휴지통으로 이동하세요.",
        "Finds more app-container and developer caches, but does not auto-select them. Running apps or "
        "developer workflows may depend on these files, so review paths before moving anything to Trash.");
}

QString KorvaneCopy::cancelOperationTitle() const {
    return text("작업 취소", "Cancel Operation");
}

QString KorvaneCopy::cleanupTagline() const {
    return text("재생성 가능한 캐시, 로그, 개발자 산출물을 안전하게 검토한 뒤 휴지통으로 이동합니다.",
                "Safely review regenerable cache, log, and developer artifacts before moving them to Trash.");
}

QString KorvaneCopy::smartCleanupTitle() const {
    return text("Mac 스마트 정리", "Mac Smart Cleanup");
}

QString KorvaneCopy::reclaimableTitle() const {
    return text("정리할 항목", "Reclaimable");
}

QString KorvaneCopy::reviewFirstCleanupTitle() const {
    return text("안전한 정리 방식", "Review-first cleanup");
}

QString KorvaneCopy::noSilentDeletionNote() const {
    return text("Korvane은 정리할 항목을 자동으로 삭제하지 않습니다. 경로, 안전 등급, 이동 예정 용량을 "
                "보여준 뒤 사용자가 선택한 항목만 휴지통으로 이동합니다.",
                "Korvane does not silently delete cleanup candidates. It shows paths, safety levels, and "
                "estimated size to move first, then moves only user-selected items to Trash.");
}

QString KorvaneCopy::reviewFirstTitle() const {
    return text("검토 우선", "Review first");
}

QString KorvaneCopy::trashFirstTitle() const {
    return text("휴지통으로 이동", "Trash first");
}

QString KorvaneCopy::onlyApprovedTitle() const {
    return text("선택한 범위만", "Only what you approve");
}

QString KorvaneCopy::platformScopeTitle() const {
    return text("플랫폼별 동작 범위", "Platform scope");
}

QString KorvaneCopy::macScopeNote() const {
    return text("Mac에서는 사용자 소유의 재생성 가능한 캐시, 로그, 개발자 산출물만 기본 대상으로 삼습니다.",
                "On Mac, default cleanup targets only user-owned, regenerable caches, logs, and developer "
                "artifacts.");
}

QString KorvaneCopy::mobileScopeNote() const {
    return text("iPhone과 iPad에서는 앱 샌드박스 안의 데이터만 정리하며, 그 외 항목은 설정 > 일반 > iPhone "
                "저장 공간으로 안내합니다.",
                "On iPhone and iPad, Korvane only cleans this app sandbox and points to Settings > General > "
                "iPhone Storage for everything else.");
}

QString KorvaneCopy::cleanupControlTitle() const {
    return text("정리 요약", "Cleanup Control");
}

QString KorvaneCopy::foundAcrossSummary(qint64 count) const {
    return filledText("항목 {0}개 발견", "found across {0} items", count);
}

QString KorvaneCopy::scanningDefaultLocationsText() const {
    return text("안전한 기본 위치를 스캔하는 중…", "Scanning safe default locations…");
}

QString KorvaneCopy::preparingScanText() const {
    return text("스캔 준비 중", "Preparing scan");
}

QString KorvaneCopy::visitingTitle() const {
    return text("스캔 중", "Visiting");
}

QString KorvaneCopy::scanCancelNote() const {
    return text("큰 폴더는 시간이 걸릴 수 있습니다. 취소하면 현재 스캔만 중단됩니다. 파일은 정리되지 않고, "
                "진행 중이던 결과도 적용되지 않습니다.",
                "Large folders can take time. Cancel stops only the current scan; no files are cleaned, and "
                "partial scan results are not applied.");
}

QString KorvaneCopy::percentComplete(qint64 percent) const {
    return filledText("{0}% 진행", "{0}% complete", percent);
}

QString KorvaneCopy::progressTitle() const {
    return text("진행률", "Progress");
}

QString KorvaneCopy::scannedTitle() const {
    return text("스캔 항목", "Scanned");
}

QString KorvaneCopy::candidatesTitle() const {
    return text("찾은 항목", "Candidates");
}

} // namespace korvane
