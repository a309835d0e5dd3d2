#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::movingToTrashText() const {
    return text("선택 항목을 휴지통으로 이동하는 중…", "Moving selected items to Trash…");
}

QString KorvaneCopy::trashMoveCompleteTitle() const {
    return text("휴지통으로 이동 완료", "Moved to Trash");
}

QString KorvaneCopy::trashMovePreviewCount(qint64 count) const {
    return filledText("{0}개 항목이 휴지통으로 이동됩니다", "{0} items will be moved to Trash", count);
}

QString KorvaneCopy::trashMoveCompletionMessage(qint64 count, const QString& sizeText) const {
    return filledText("{0}개 항목({2})을 휴지통으로 옮겼습니다. 휴지통을 비우기 전까지 복원 기록에서 위치를 "
                      "검토하고 복원을 시도할 수 있습니다.",
                      "{0} {1} ({2}) moved to Trash. Before Trash is emptied, review locations and try "
                      "restore from Restore History when recorded details are available.",
                      count, countedNoun(count, "item", "items"), sizeText);
}

QString KorvaneCopy::noPermanentDeletionNote() const {
    return text("영구 삭제 없음 · 복원 기록에서 시도 가능",
                "No permanent deletion · restore attempts available from history");
}

QString KorvaneCopy::viewRestoreHistoryTitle() const {
    return text("복원 기록 보기", "View Restore History");
}

QString KorvaneCopy::doneTitle() const {
    return text("완료", "Done");
}

QString KorvaneCopy::movedToTrashTitle() const {
    return text("휴지통으로 이동됨", "Moved to Trash");
}

QString KorvaneCopy::spaceReclaimedTitle() const {
    return text("확보된 공간", "Space Reclaimed");
}

QString KorvaneCopy::spaceReclaimedNote() const {
    return text("휴지통을 비우면 여유 공간에 반영됩니다.", "Reflects in free space after you empty Trash.");
}

QString KorvaneCopy::lastCleanupTitle(const std::optional<CleanupStorageImpactReport>& report) const {
    if (report && report->mode == CleaningMode::moveToTrash) {
        return text("마지막 정리: 휴지통 이동", "Last Cleanup: Trash Move");
    }
    if (report && report->mode == CleaningMode::deletePermanently) {
        return text("마지막 정리: 공간 확보", "Last Cleanup: Space Recovered");
    }
    return text("마지막 정리 결과", "Last Cleanup Result");
}

QString KorvaneCopy::cleanupResultSummary(qint64 processed, qint64 failed,
                                          const std::optional<CleanupStorageImpactReport>& report) const {
    const QString cancelled = report && report->wasCancelled ? text(" · 취소됨", " · cancelled") : QString();
    if (report && report->mode == CleaningMode::moveToTrash) {
        return filledText("{0}개 휴지통 이동, {1}개 실패{2}", "{0} moved to Trash, {1} failed{2}", processed,
                          failed, cancelled);
    }
    if (report && report->mode == CleaningMode::deletePermanently) {
        return filledText("{0}개 영구 삭제, {1}개 실패{2}", "{0} permanently deleted, {1} failed{2}",
                          processed, failed, cancelled);
    }
    return filledText("{0}개 처리, {1}개 실패{2}", "{0} processed, {1} failed{2}", processed, failed,
                      cancelled);
}

QString KorvaneCopy::cleanupResultSummary(const CleanupStorageImpactReport& report) const {
    return cleanupResultSummary(report.succeededItemCount, report.failedItemCount, report);
}

QString KorvaneCopy::cleanupPartialFailureMessage() const {
    return text("일부 항목을 정리하지 못했습니다. 결과 세부사항을 확인하세요.",
                "Some items could not be cleaned. Review the result details.");
}

QString KorvaneCopy::cleanupCancelledMessage() const {
    return text("정리가 취소되었습니다. 이미 휴지통으로 이동한 항목은 기록에 남고 목록에서 제거되며, 남은 "
                "항목은 계속 검토할 수 있습니다.",
                "Cleaning was cancelled. Items already moved to Trash stay recorded and are removed from the "
                "list; remaining candidates stay available for review.");
}

QString KorvaneCopy::insightSelectionNoLongerEligibleMessage() const {
    return text("선택한 항목 일부는 더 이상 정리할 수 없습니다. 스캔을 새로 고친 뒤 다시 검토하세요.",
                "Some selected items are no longer eligible for cleanup. Refresh the scan and review them "
                "again.");
}

} // namespace korvane
