#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::iOSAllowedTitle() const {
    return text("iOS에서 허용되는 작업", "What iOS allows");
}

QString KorvaneCopy::iOSLimitsTitle() const {
    return text("iOS의 제한", "iOS Limits");
}

QString KorvaneCopy::iOSGuideTitle() const {
    return text("iOS 샌드박스 범위 안내", "Sandbox-aware iOS cleanup guide");
}

QString KorvaneCopy::iOSAllowedNote() const {
    return text("Korvane이 만든 캐시와 임시 파일만 정리할 수 있습니다.",
                "Clean only this app's caches and temporary files.");
}

QString KorvaneCopy::iOSSettingsGuidanceNote() const {
    return text("사진, 메시지, Safari, 앱 정리는 시스템 설정으로 안내합니다.",
                "Guide users to system settings for Photos, Messages, Safari, and app offloading.");
}

QString KorvaneCopy::iOSSandboxLimitNote() const {
    return text("iOS에서는 Apple의 샌드박스 정책상 다른 앱 데이터나 임의의 시스템 데이터에 접근하거나 삭제할 "
                "수 없습니다.",
                "On iOS, Apple's sandbox prevents Korvane from reading or deleting other apps' data or "
                "arbitrary System Data.");
}

QString KorvaneCopy::recommendedActionsTitle() const {
    return text("권장 사용자 작업", "Recommended user actions");
}

QString KorvaneCopy::iPhoneStorageSettingsSteps() const {
    return text("설정 > 일반 > iPhone 저장 공간에서 사용하지 않는 앱 정리, 큰 첨부파일 검토, 다운로드 미디어 "
                "삭제, Safari 웹 사이트 데이터 삭제를 진행하세요.",
                "Settings → General → iPhone Storage: offload unused apps, review large attachments, remove "
                "downloaded media, and clear Safari website data.");
}

QString KorvaneCopy::iOSGuideLimitNote() const {
    return text(
        "앱은 Apple이 허용하는 범위에서 설정으로 안내할 수 있지만, iOS 샌드박스를 우회할 수는 없습니다.",
        "The app can explain these steps and point you to Settings paths, but it cannot bypass iOS "
        "sandboxing.");
}

QString KorvaneCopy::appSandboxTitle() const {
    return text("이 앱의 샌드박스", "This app sandbox");
}

QString KorvaneCopy::foundTitle() const {
    return text("발견됨", "Found");
}

QString KorvaneCopy::scanAppCacheTitle() const {
    return text("앱 캐시 스캔", "Scan App Cache");
}

QString KorvaneCopy::deleteSelectedAppCacheTitle() const {
    return text("선택한 앱 캐시 삭제", "Delete Selected App Cache");
}

QString KorvaneCopy::appCacheSelectionNote() const {
    return text("삭제 전에 이 앱의 샌드박스 안에서 발견된 캐시/임시 파일을 직접 선택하세요.",
                "Review and select cache or temporary files found inside this app sandbox before deleting.");
}

QString KorvaneCopy::appCacheEmptyNote() const {
    return text("앱 캐시를 스캔하면 검토할 항목이 여기에 표시됩니다.",
                "Scan app cache to show review candidates here.");
}

QString KorvaneCopy::appCacheScanningNote() const {
    return text("앱 캐시 항목을 찾는 중입니다…", "Scanning for app-cache candidates…");
}

QString KorvaneCopy::appCacheNoCandidatesNote() const {
    return text("검토할 앱 캐시 항목이 없습니다.", "No app-cache candidates to review.");
}

QString KorvaneCopy::appCacheRowAccessibilityLabel(const QString& name, const QString& location,
                                                   const QString& sizeText) const {
    return filledText("{0}, 위치 {1}, 크기 {2}", "{0}, location {1}, size {2}", name, location, sizeText);
}

QString KorvaneCopy::selectionToggleHint(bool isSelected) const {
    return isSelected ? text("이 항목 선택을 해제하려면 이중 탭하세요.", "Double-tap to deselect this item.")
                      : text("이 항목을 선택하려면 이중 탭하세요.", "Double-tap to select this item.");
}

QString KorvaneCopy::selectionLockedHint() const {
    return text("현재 작업이 끝난 뒤 선택을 변경할 수 있습니다.",
                "Selection can be changed after the current operation finishes.");
}

} // namespace korvane
