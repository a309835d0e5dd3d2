#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::exportScanResultsTitle() const {
    return text("스캔 결과 내보내기", "Export Scan Results");
}

QString KorvaneCopy::cleanupScanExportNote() const {
    return text("현재 보이는 항목, 건너뛴 항목, 선택 상태를 파일로 저장합니다. 전체 내보내기에는 경로 정보가 "
                "포함됩니다. 공유용으로는 경로와 파일 이름을 토큰으로 바꾸는 익명화 내보내기를 선택하고, "
                "공유 전 내용을 확인하세요.",
                "Save the current visible candidates, skipped items, and selection state to a file. Full "
                "exports include paths. For sharing, choose a redacted export that replaces paths and file "
                "names with tokens, then review before sharing.");
}

QString KorvaneCopy::insightScanExportNote() const {
    return text(
        "현재 저장 공간 분석의 용량 지도, 대용량 파일, 다운로드, 중복, 보안 검토 항목을 파일로 저장합니다. "
        "전체 내보내기에는 경로 정보가 포함됩니다. 공유용으로는 경로와 파일 이름을 토큰으로 바꾸는 익명화 "
        "내보내기를 선택하고, 공유 전 내용을 확인하세요.",
        "Save the current Storage Insights scan, including the map, large files, downloads, duplicates, and "
        "security review items. Full exports include paths. For sharing, choose a redacted export that "
        "replaces paths and file names with tokens, then review before sharing.");
}

QString KorvaneCopy::exportJSONTitle() const {
    return text("JSON 내보내기", "Export JSON");
}

QString KorvaneCopy::exportCSVTitle() const {
    return text("CSV 내보내기", "Export CSV");
}

QString KorvaneCopy::exportRedactedJSONTitle() const {
    return text("익명화 JSON 내보내기", "Export Redacted JSON");
}

QString KorvaneCopy::exportRedactedCSVTitle() const {
    return text("익명화 CSV 내보내기", "Export Redacted CSV");
}

QString KorvaneCopy::redactedExportNote() const {
    return text("익명화 내보내기는 로컬 경로, 파일 이름, 경로 기반 ID를 토큰으로 바꿉니다. 완전한 익명성을 "
                "보장하지 않으므로 공유 전 파일을 검토하세요.",
                "Redacted exports replace local paths, file names, and path-based IDs with tokens. This is "
                "not a guarantee of anonymity; review the file before sharing.");
}

QString KorvaneCopy::fullExportTitle() const {
    return text("전체 경로 포함 내보내기", "Full export with local paths");
}

QString KorvaneCopy::fullExportNote() const {
    return text("전체 내보내기는 로컬 경로, 파일 이름, 저장된 기록 세부 정보를 포함할 수 있습니다. 기기 "
                "안에서 검토하거나 의도적으로 공유해야 할 때만 사용하세요.",
                "Full exports may include local paths, file names, and retained history details. Use them "
                "only when you intend to review locally or share those details.");
}

QString KorvaneCopy::scanExportSavePanelMessage() const {
    return text("Korvane 스캔 결과를 저장할 위치를 선택하세요.",
                "Choose where to save the Korvane scan result export.");
}

QString KorvaneCopy::exportSavedTitle() const {
    return text("내보내기 저장됨", "Export Saved");
}

QString KorvaneCopy::exportSavedNote(const QString& path) const {
    return filledText("내보낸 파일을 저장했습니다. 이를 보여 줄 파일 관리자가 없습니다.\n{0}",
                      "The export was saved. No file manager could show it.\n{0}", path);
}

QString KorvaneCopy::exportFailedTitle() const {
    return text("내보내기 실패", "Export Failed");
}

QString KorvaneCopy::scanExportFailureMessage(const QString& message) const {
    return filledText("스캔 결과를 저장하지 못했습니다: {0}", "Korvane could not save the scan results: {0}",
                      message);
}

QString KorvaneCopy::cleanupHistoryExplanation() const {
    return text("정리 기록은 정리 작업과 복원 시도, 결과, 항목 수, 용량, 저장된 경로 세부 정보를 남깁니다. "
                "전체 JSON/CSV에는 현재 저장된 기록 세부 정보가 포함됩니다. 공유용으로는 경로와 파일 이름을 "
                "토큰으로 바꾸는 익명화 내보내기를 선택하고, 공유 전 내용을 확인하세요.",
                "Cleanup History records cleanup operations and restore attempts, with results, item counts, "
                "bytes, and retained path details when available. Full JSON/CSV includes the retained "
                "history details. For support sharing, choose a redacted export that replaces paths and file "
                "names with tokens, then review before sharing.");
}

QString KorvaneCopy::historyExportSavePanelMessage() const {
    return text("Korvane 정리 기록을 저장할 위치를 선택하세요.",
                "Choose where to save the Korvane cleanup history export.");
}

QString KorvaneCopy::historyExportFailureMessage(const QString& message) const {
    return filledText("정리 기록을 저장하지 못했습니다: {0}",
                      "Korvane could not save the cleanup history: {0}", message);
}

} // namespace korvane
