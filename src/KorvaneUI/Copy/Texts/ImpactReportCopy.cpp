#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::beforeAfterReportTitle() const {
    return text("정리 결과 리포트", "Before / After Report");
}

QString KorvaneCopy::expectedAmountLabel(const CleanupStorageImpactReport& report) const {
    if (report.mode == CleaningMode::moveToTrash) {
        return text("예상 이동량", "Expected move");
    }
    if (report.mode == CleaningMode::deletePermanently) {
        return text("예상 확보량", "Expected recovery");
    }
    return text("예상 처리량", "Expected processing");
}

QString KorvaneCopy::outcomeLabel(const CleanupStorageImpactReport& report) const {
    if (report.mode == CleaningMode::moveToTrash) {
        return text("휴지통 이동", "Moved to Trash");
    }
    if (report.mode == CleaningMode::deletePermanently) {
        return text("확보된 공간", "Recovered");
    }
    return text("처리됨", "Processed");
}

QString KorvaneCopy::pendingAmountLabel(const CleanupStorageImpactReport& report) const {
    if (report.mode == CleaningMode::moveToTrash) {
        return text("아직 확보되지 않음", "Not reclaimed yet");
    }
    if (report.mode == CleaningMode::deletePermanently) {
        return text("아직 확보되지 않음", "Not reclaimed");
    }
    return text("아직 처리되지 않음", "Not processed");
}

QString KorvaneCopy::unavailableValueText() const {
    return text("계산 불가", "Unavailable");
}

QString KorvaneCopy::beforeAfterNarrative(const CleanupStorageImpactReport& report,
                                          const QString& percentText) const {
    const auto succeeded = report.succeededItemCount;
    const auto requested = report.requestedItemCount;
    const auto failed = report.failedItemCount;
    const bool hasShare = report.expectedBytes > 0;
    const QString cancelled =
        report.wasCancelled ? text(" 취소된 작업 기준입니다.", " Based on a cancelled run.") : QString();

    if (report.mode == CleaningMode::moveToTrash) {
        const QString share = hasShare ? filledText("{0} 휴지통 이동", "{0} moved to Trash", percentText)
                                       : text("이동률 계산 불가", "Move percentage unavailable");
        return filledText(
            "요청한 {1}개 중 {0}개를 휴지통으로 옮겼고, {2}개는 실패했습니다. {3}. 휴지통으로 옮긴 용량은 "
            "아직 확보된 여유 공간이 아니며, 실제 여유 공간은 휴지통을 비운 뒤에 반영됩니다. macOS 저장 공간 "
            "표시는 늦게 갱신될 수 있습니다.{4}",
            "{0} of {1} requested items moved to Trash, {2} failed · {3}. Moved bytes are pending recovery; "
            "actual free space increases after Trash is emptied, and macOS Storage may update later.{4}",
            succeeded, requested, failed, share, cancelled);
    }
    if (report.mode == CleaningMode::deletePermanently) {
        const QString share = hasShare ? filledText("완료율 {0}", "{0} recovered", percentText)
                                       : text("완료율 계산 불가", "Recovery percentage unavailable");
        return filledText(
            "요청한 {1}개 중 {0}개 항목을 정리해 공간을 확보했고, {2}개는 실패했습니다. {3}.{4}",
            "{0} of {1} requested items recovered, {2} failed · {3}.{4}", succeeded, requested, failed, share,
            cancelled);
    }
    const QString share = hasShare ? filledText("{0} 처리", "{0} processed", percentText)
                                   : text("처리율 계산 불가", "Outcome percentage unavailable");
    return filledText(
        "요청한 {1}개 중 {0}개를 처리했고, {2}개는 실패했습니다. {3}. 실제 여유 공간 확보는 확인되지 "
        "않았습니다.{4}",
        "{0} of {1} requested items processed, {2} failed · {3}. Disk recovery is not verified.{4}",
        succeeded, requested, failed, share, cancelled);
}

QString KorvaneCopy::beforeAfterAccessibilityLabel(const CleanupStorageImpactReport& report,
                                                   const QString& expectedText, const QString& outcomeText,
                                                   const QString& pendingText,
                                                   const QString& percentText) const {
    const QString cancelled = report.wasCancelled ? text(", 취소된 작업", ", cancelled run") : QString();
    return filledText("{0}, {1}, {2} {3}, {4} {5}, {6} {7}, {8}, {9}개 성공, {10}개 실패{11}",
                      "{0}, {1}, {2} {3}, {4} {5}, {6} {7}, {8}, {9} succeeded, {10} failed{11}",
                      beforeAfterReportTitle(), auditSourceTitle(report.source), expectedAmountLabel(report),
                      expectedText, outcomeLabel(report), outcomeText, pendingAmountLabel(report),
                      pendingText, percentText, report.succeededItemCount, report.failedItemCount, cancelled);
}

} // namespace korvane
