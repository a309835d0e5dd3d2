#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::cleanupCandidatesTitle() const {
    return text("정리할 항목", "Cleanup Candidates");
}

QString KorvaneCopy::moveSelectedToTrashTitle() const {
    return text("선택 항목을 휴지통으로 이동", "Move Selected to Trash");
}

QString KorvaneCopy::selectAllTitle() const {
    return text("전체 선택", "Select All");
}

QString KorvaneCopy::clearSelectionTitle() const {
    return text("선택 해제", "Clear");
}

QString KorvaneCopy::someSelectedTitle() const {
    return text("일부 선택됨", "Some selected");
}

QString KorvaneCopy::selectionStateDescription(bool isPartial, bool isAllSelected) const {
    if (isPartial) {
        return text("일부 항목 선택됨", "Some items selected");
    }
    return isAllSelected ? text("모든 항목 선택됨", "All items selected")
                         : text("선택된 항목 없음", "No items selected");
}

QString KorvaneCopy::selectedTitle() const {
    return text("선택됨", "Selected");
}

QString KorvaneCopy::selectionStatus(bool isSelected) const {
    return isSelected ? text("선택됨", "Selected") : text("선택되지 않음", "Not selected");
}

QString KorvaneCopy::candidateFilterPrompt() const {
    return text("이름, 경로, 분류로 필터", "Filter by name, path, or category");
}

QString KorvaneCopy::filtersAndGroupingTitle() const {
    return text("필터와 그룹화", "Filters and grouping");
}

QString KorvaneCopy::categoryFilterTitle() const {
    return text("분류", "Category");
}

QString KorvaneCopy::safetyFilterTitle() const {
    return text("안전 등급", "Safety");
}

QString KorvaneCopy::groupingTitle() const {
    return text("그룹", "Group");
}

QString KorvaneCopy::allCategoriesTitle() const {
    return text("모든 분류", "All categories");
}

QString KorvaneCopy::allSafetyLevelsTitle() const {
    return text("모든 안전 등급", "All safety levels");
}

QString KorvaneCopy::visibleItemSummary(qint64 visible, qint64 total) const {
    return visible == total ? filledText("총 {0}개 항목", visible == 1 ? "1 item" : "{0} items", visible)
                            : filledText("{1}개 중 {0}개 표시", "{0} of {1} items shown", visible, total);
}

QString KorvaneCopy::selectVisibleTitle() const {
    return text("보이는 항목 선택", "Select Visible");
}

QString KorvaneCopy::clearVisibleTitle() const {
    return text("보이는 항목 선택 해제", "Clear Visible");
}

QString KorvaneCopy::visibleSelectionStateDescription(bool isPartial, bool isAllSelected) const {
    if (isPartial) {
        return text("보이는 항목 일부 선택됨", "Some visible items selected");
    }
    return isAllSelected ? text("보이는 항목 모두 선택됨", "All visible items selected")
                         : text("보이는 항목이 선택되지 않음", "No visible items selected");
}

QString KorvaneCopy::resetFiltersTitle() const {
    return text("필터 초기화", "Reset Filters");
}

QString KorvaneCopy::noMatchingCandidatesTitle() const {
    return text("필터와 일치하는 항목 없음", "No matching candidates");
}

QString KorvaneCopy::noMatchingCandidatesNote() const {
    return text("현재 스캔 결과 안에서 필터를 조정해 검토할 항목을 다시 표시하세요.",
                "Adjust filters to review candidates from the current scan results.");
}

QString KorvaneCopy::selectionSummary(qint64 count, const QString& sizeText, qint64 hiddenCount) const {
    if (hiddenCount <= 0) {
        return filledText("{0}개 · {1} 선택됨", "{0} selected · {1}", count, sizeText);
    }
    if (hiddenCount == 1) {
        return filledText("{0}개 · {1} 선택됨 · 숨겨진 선택 {2}개 포함",
                          "{0} selected · {1} · includes 1 hidden item", count, sizeText, hiddenCount);
    }
    return filledText("{0}개 · {1} 선택됨 · 숨겨진 선택 {2}개 포함",
                      "{0} selected · {1} · includes {2} hidden items", count, sizeText, hiddenCount);
}

QString KorvaneCopy::hiddenSelectionNote(qint64 count) const {
    if (count <= 0) {
        return {};
    }
    return filledText(
        "현재 필터 때문에 보이지 않는 선택 항목 {0}개도 함께 휴지통으로 이동됩니다. 필터를 조정해 숨겨진 "
        "항목을 표시하고 선택 해제하거나, 휴지통으로 이동하기 전 정리를 취소하세요.",
        count == 1 ? "1 hidden selected item is included because of the current filters. Adjust filters to "
                     "reveal and deselect hidden items, or cancel cleanup before moving items to Trash."
                   : "{0} hidden selected items are included because of the current filters. Adjust filters "
                     "to reveal and deselect hidden items, or cancel cleanup before moving items to Trash.",
        count);
}

QString KorvaneCopy::deselectHiddenTitle() const {
    return text("숨겨진 선택 해제", "Deselect Hidden");
}

QString KorvaneCopy::dotJoined(const QString& first, const QString& second) const {
    return first + " · " + second;
}

QString KorvaneCopy::noCleanupCandidatesTitle() const {
    return text("정리할 항목 없음", "No cleanup candidates");
}

QString KorvaneCopy::noCleanupCandidatesNote() const {
    return text("안전한 기본 위치가 비어 있거나 최근 수정된 항목은 건너뛰었습니다.",
                "The safe default locations are empty or recently modified items were skipped.");
}

QString KorvaneCopy::adjustScopeTitle() const {
    return text("범위 조정", "Adjust Scope");
}

QString KorvaneCopy::currentCandidatesSummary(const QString& sizeText, qint64 count) const {
    return filledText("현재 후보 {0}개 · {1}", "{0} current candidates · {1}", count, sizeText);
}

QString KorvaneCopy::flameGraphSegmentAccessibilityValue(const QString& sizeText, qint64 percent) const {
    return filledText("{0}, 현재 후보 용량의 {1}%", "{0}, {1}% of current candidate bytes", sizeText,
                      percent);
}

} // namespace korvane
