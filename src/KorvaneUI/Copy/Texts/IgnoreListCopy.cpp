#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::snoozeMenuTitle() const {
    return text("숨기기", "Snooze/Hide Candidate");
}

QString KorvaneCopy::hiddenItemCount(qint64 count) const {
    return filledText("{0}개 숨김", "{0} hidden {1}", count, countedNoun(count, "item", "items"));
}

QString KorvaneCopy::ignoreListTitle() const {
    return text("숨긴 항목", "Ignore List");
}

QString KorvaneCopy::ignoreListExplanation() const {
    return text("잠시 숨기거나 다시 표시할 때까지 숨긴 항목입니다. 이 목록은 이 기기의 정리 항목 검토 "
                "화면에만 적용되며 파일을 삭제하거나 정리하지 않습니다. 항목을 해제하거나 기간이 지나면 다음 "
                "스캔부터 다시 표시됩니다.",
                "Snoozed or hidden cleanup candidates. This only filters cleanup review surfaces on this "
                "device; it does not delete or clean files. Remove an item or wait for its snooze to expire "
                "and it can appear again on the next scan.");
}

QString KorvaneCopy::ignoreListEmptyText() const {
    return text("숨긴 항목이 없습니다.", "No ignored cleanup candidates.");
}

QString KorvaneCopy::showAgainTitle() const {
    return text("다시 표시", "Show Again");
}

QString KorvaneCopy::clearIgnoreListTitle() const {
    return text("숨긴 항목 목록 비우기", "Clear Ignore List");
}

} // namespace korvane
