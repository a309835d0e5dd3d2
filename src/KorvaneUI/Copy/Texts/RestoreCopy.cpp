#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::lastRestoreTitle() const {
    return text("마지막 복원", "Last Restore");
}

QString KorvaneCopy::restoreResultSummary(qint64 restored, qint64 failed) const {
    return filledText("{0}개 복원됨, {1}개 실패", "{0} restored, {1} failed", restored, failed);
}

QString KorvaneCopy::restoringFromTrashText() const {
    return text("휴지통에서 항목을 되돌리는 중…", "Restoring items from Trash…");
}

QString KorvaneCopy::restoreCompleteAnnouncement() const {
    return text("복원 완료", "Restore complete");
}

QString KorvaneCopy::restoreCenterTitle() const {
    return text("복원 기록", "Restore Center");
}

QString KorvaneCopy::restoreCenterExplanation() const {
    return text(
        "복원 기록은 Korvane이 휴지통으로 옮긴 내역을 보여줍니다. 복원에 필요한 정보가 있는 항목만 복원을 "
        "시도할 수 있습니다. 각 경로를 검토하세요. 정보가 부족한 항목은 확인용으로만 표시됩니다.",
        "Restore Center lists items Korvane recorded as moved to Trash. It only tries restoring entries with "
        "recorded restore details. Review each path; entries without enough details remain visible but "
        "disabled.");
}

QString KorvaneCopy::restoreCenterSummary(qint64 recordedMoves, qint64 eligible, qint64 recentlyCleaned,
                                          const QString& recordedSizeText,
                                          const QString& eligibleSizeText) const {
    return filledText("최근 정리 {0}개 · 휴지통 이동 기록 {1}개 · 복원 시도 가능 {3}개 · 휴지통 이동 용량 "
                      "{4} · 복원 시도 가능 용량 {5}",
                      "{0} recently cleaned · {1} {2} · {3} eligible to try restore · Recorded Trash size "
                      "{4} · Eligible recorded size {5}",
                      recentlyCleaned, recordedMoves,
                      countedNoun(recordedMoves, "recorded Trash move", "recorded Trash moves"), eligible,
                      recordedSizeText, eligibleSizeText);
}

QString KorvaneCopy::restoreButtonTitle(qint64 count) const {
    return filledText("선택한 {0}개 항목 복원 시도", "Try Restoring {0} Selected {1}", count,
                      countedNoun(count, "Item", "Items"));
}

QString KorvaneCopy::restoreSelectionSummary(qint64 selected, qint64 eligible) const {
    return filledText(
        "{1}개 중 {0}개 선택됨. 검토한 항목만 기록된 휴지통 위치에서 원래 경로로 복원을 시도합니다.",
        "{0} of {1} {2} selected. Restore attempts try to move reviewed items from their recorded Trash "
        "locations back to original paths when possible.",
        selected, eligible, countedNoun(eligible, "eligible item", "eligible items"));
}

QString KorvaneCopy::restoreDetailsRecordedStatus() const {
    return text("복원 기록 있음 — 선택하면 복원을 시도합니다",
                "Restore details recorded — select to try restoring");
}

QString KorvaneCopy::restoreDetailsMissingStatus() const {
    return text("복원에 필요한 정보 부족 — 검토용으로만 표시됩니다",
                "Restore details missing — visible for review but disabled");
}

QString KorvaneCopy::historyRecordStatus() const {
    return text("가져온 기록 — 위치만 확인할 수 있으며 현재 세션에서는 복원할 수 없습니다",
                "History record — reveal-only; current-session restore is disabled");
}

QString KorvaneCopy::historyEntryNote(const QString& sourceTitle, const QString& dateText) const {
    return filledText(
        "{0} 이력 {1}에서 불러온 기록입니다. 이 기록은 원래 위치와 휴지통 위치를 확인하기 위한 것이며, "
        "복원은 현재 정리 세션의 항목에서만 시도할 수 있습니다.",
        "Loaded from {0} history on {1}. History-backed entries are for original/Trash location review; "
        "restore attempts are available only during the current cleanup session.",
        sourceTitle, dateText);
}

QString KorvaneCopy::revealOriginalTitle() const {
    return text("원본 위치 보기", "Reveal Original");
}

QString KorvaneCopy::revealTrashTitle() const {
    return text("휴지통 위치 보기", "Reveal Trash");
}

QString KorvaneCopy::trashLocationTitle() const {
    return text("휴지통 위치:", "Trash location:");
}

QString KorvaneCopy::trashLocationUnavailableText() const {
    return text("휴지통 위치 확인 필요", "Trash location unavailable");
}

QString KorvaneCopy::trashLocationLine(const QString& status, const std::optional<QString>& trashPath) const {
    return trashPath ? filledText("{0} · 휴지통 위치: {1}", "{0} · Trash location: {1}", status, *trashPath)
                     : filledText("{0} · 휴지통 위치 확인 필요", "{0} · Trash location unavailable", status);
}

QString KorvaneCopy::restorePartialFailureMessage() const {
    return text("일부 항목을 휴지통에서 되돌리지 못했습니다. 결과 세부사항을 확인하세요.",
                "Some items could not be restored from Trash. Review the result details.");
}

QString KorvaneCopy::restoreCancelledMessage() const {
    return text("복원이 취소되었습니다. 이미 복원된 항목이 있다면 정리 목록에 다시 추가되며, 남은 기록 "
                "항목은 가능하면 나중에 다시 시도할 수 있습니다.",
                "Restore was cancelled. Any items already restored are added back to candidates; remaining "
                "recorded items can be tried again later when possible.");
}

} // namespace korvane
