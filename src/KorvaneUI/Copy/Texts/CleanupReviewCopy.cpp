#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::selectAllInSection(const QString& title, bool isSelected) const {
    if (language_ == AppLanguage::korean) {
        return title + (isSelected ? QStringLiteral(" 전체 선택 해제") : QStringLiteral(" 전체 선택"));
    }
    // The title is a category or safety name, which the catalog must not see inside a phrase.
    return (isSelected ? text("전체 선택 해제", "Deselect all in") : text("전체 선택", "Select all in")) +
           ' ' + title;
}

QString KorvaneCopy::sectionSelectionStateTitle(bool isPartial, bool isAllSelected) const {
    if (isPartial) {
        return text("일부 선택됨", "Partially selected");
    }
    return isAllSelected ? text("전체 선택됨", "All selected") : text("선택 안 됨", "Not selected");
}

QString KorvaneCopy::moreSkippedItems(qint64 count) const {
    return filledText("외 {0}개 항목 더 있음", "{0} more skipped items", count);
}

QString KorvaneCopy::permissionGuidance(qint64 permissionSkippedCount, bool hasCustomFolders) const {
    if (permissionSkippedCount > 0) {
        return filledText(
            "{0}개 항목은 접근 권한 때문에 건너뛰었습니다. 예시 경로를 확인한 뒤 시스템 설정에서 "
            "필요한 권한을 직접 조정하세요. Korvane은 접근 권한을 자동으로 부여할 수 없습니다.",
            "{0} skipped items look permission-related. Treat sample paths as path-specific "
            "evidence, then adjust the needed access yourself in System Settings. Korvane cannot "
            "grant access automatically.",
            permissionSkippedCount);
    }
    if (hasCustomFolders) {
        return text(
            "사용자 지정 폴더는 사용자가 추가한 폴더 권한 안에서만 읽습니다. 결과가 비어 있으면 폴더를 "
            "다시 추가하거나 시스템 설정을 직접 확인하세요.",
            "Custom folders use the access you granted and do not broaden access beyond folders you "
            "added. If results look empty, re-add the folder or review System Settings yourself.");
    }
    return text("결과가 비어 있거나 권한 오류가 보이면 예시 경로와 제외 이유를 확인한 뒤 다시 스캔하세요.",
                "If results look empty or permission errors appear, review the sample paths and scan again "
                "after updating access.");
}

QString KorvaneCopy::accessGuidanceTitle(qint64 permissionSkippedCount, bool hasCustomFolders) const {
    if (permissionSkippedCount > 0) {
        return text("스캔 접근 기록", "Latest Scan Access Evidence");
    }
    return hasCustomFolders ? text("사용자 지정 폴더 접근 안내", "Custom Folder Access Guidance")
                            : text("접근 안내", "Access Guidance");
}

QString KorvaneCopy::accessGuidanceBody(qint64 permissionSkippedCount, bool hasCustomFolders) const {
    if (permissionSkippedCount > 0) {
        return filledText(
            "최근 스캔에서 접근 권한 때문에 건너뛴 항목 {0}개를 찾았습니다. 이 안내는 현재 또는 "
            "이후 접근을 보장하지 않습니다. 예시 경로를 확인하고 필요한 권한을 직접 조정한 뒤 다시 "
            "스캔하세요.",
            "The latest scan found {0} permission-related skipped items. This evidence does not "
            "guarantee current or future access. Review the path-specific evidence, adjust access "
            "yourself, then scan again.",
            permissionSkippedCount);
    }
    if (hasCustomFolders) {
        return text(
            "사용자 지정 폴더는 사용자가 추가한 폴더 권한 안에서만 읽습니다. Korvane은 접근 권한을 "
            "자동으로 부여할 수 없습니다. 결과가 비어 있으면 폴더를 다시 추가하거나 시스템 설정을 확인한 "
            "뒤 다시 스캔하세요.",
            "Custom folders depend on stored bookmarks and do not broaden access beyond folders you "
            "added. Korvane cannot grant access automatically. If results look empty, re-add the "
            "folder or review System Settings, then scan again.");
    }
    return text("최근 스캔 접근 기록이 없습니다. 결과가 예상과 다르면 예시 경로와 제외 이유를 확인한 뒤 다시 "
                "스캔하세요.",
                "No recent access log is available. If results do not match expectations, review sample "
                "paths and scan again after updating access.");
}

QString KorvaneCopy::cleanupItemCount(qint64 count) const {
    if (language_ == AppLanguage::korean) {
        return filledText("{0}개 항목", "{0} items", count);
    }
    return count == 1 ? text("1개 항목", "1 item") : filledText("{0}개 항목", "{0} items", count);
}

QString KorvaneCopy::trashPlanNote(qint64 count, const QString& sizeText) const {
    if (count <= 0) {
        return text(
            "선택한 항목이 없어서 휴지통 이동 예정량은 0입니다. 항목을 선택하면 실제 확보 전 단계를 분리해서 "
            "보여줍니다.",
            "No selected items yet, so planned Trash movement is zero. Select items to separate the "
            "review amount from real recovered space.");
    }
    return filledText(
        "선택한 {0}개 항목({1})은 먼저 휴지통으로 이동됩니다. 여유 공간은 사용자가 휴지통을 비운 뒤 "
        "실제로 반영됩니다.",
        "The selected {2} ({1}) will be moved to Trash first. Free space is only recovered after "
        "you empty Trash.",
        count, sizeText, cleanupItemCount(count));
}

QString KorvaneCopy::reviewSummaryLine(qint64 count, const QString& sizeText) const {
    if (count <= 0) {
        return text("선택한 항목이 없습니다. 항목을 선택하면 정리 전 검토 요약이 표시됩니다.",
                    "No selected items. Select items to see the review summary before cleanup.");
    }
    return filledText("{0}개 항목({1})을 휴지통으로 이동하기 전에 등급과 카테고리를 확인하세요.",
                      "Review confidence levels and categories before moving {2} ({1}) to Trash.", count,
                      sizeText, cleanupItemCount(count));
}

QString KorvaneCopy::categorySummaryLine(const QString& title, qint64 count, const QString& sizeText) const {
    return filledText("{0} · {1}개 · {2}", "{0} · {3} · {2}", title, count, sizeText,
                      cleanupItemCount(count));
}

QString KorvaneCopy::remainingCategoriesLine(qint64 categoryCount, qint64 itemCount,
                                             const QString& sizeText) const {
    if (language_ == AppLanguage::korean) {
        return filledText("외 {0}개 카테고리 · {1}개 · {2}", "", categoryCount, itemCount, sizeText);
    }
    const QString head = categoryCount == 1 ? text("", "1 more category")
                                            : filledText("", "{0} more categories", categoryCount);
    return head + QStringLiteral(" · ") + cleanupItemCount(itemCount) + QStringLiteral(" · ") + sizeText;
}

QString KorvaneCopy::confidenceLevelTitle(CleanupSafety safety) const {
    switch (safety) {
    case CleanupSafety::safe: return text("안전", "Safe");
    case CleanupSafety::caution: return text("주의", "Review");
    case CleanupSafety::manualReview: return text("수동 확인", "Manual");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::confidenceSummary(qint64 safe, qint64 review, qint64 manual) const {
    // Each count is worded on its own: the summary's translation takes its values as they come.
    const auto phrase = [this](qint64 count, const QString& level) {
        return text({}, QString::number(count) + ' ' + level +
                            (count == 1 ? QStringLiteral(" item") : QStringLiteral(" items")));
    };
    return filledText("등급 요약: 안전 {0}개, 주의 {1}개, 수동 확인 {2}개",
                      "Confidence summary: {3}, {4}, {5}", safe, review, manual,
                      phrase(safe, QStringLiteral("safe")), phrase(review, QStringLiteral("review")),
                      phrase(manual, QStringLiteral("manual")));
}

QString KorvaneCopy::previewSentence(const QString& summary) const {
    return filledText("미리보기: {0}. 정리는 휴지통으로 이동만 수행합니다.",
                      "Preview: {0}. Cleanup moves items to Trash only.", summary);
}

QString KorvaneCopy::moveToTrashConfirmationMessage(qint64 count, qint64 safe, qint64 caution, qint64 manual,
                                                    const QString& sizeText, qint64 hiddenCount) const {
    QStringList parts{trashConfirmationMessage(count, sizeText)};
    if (const QString hidden = hiddenSelectionNote(hiddenCount); !hidden.isEmpty()) {
        parts.append(hidden);
    }
    parts.append(previewSentence(confidenceSummary(safe, caution, manual)));
    return parts.join(QStringLiteral("\n\n"));
}

QString KorvaneCopy::protectedPathsCheckText(qint64 count) const {
    if (count <= 0) {
        return text("보호 경로 제외 규칙 적용됨", "Protected path exclusion policy applied");
    }
    return count == 1 ? filledText("보호 경로 {0}건 제외됨", "1 protected path excluded", count)
                      : filledText("보호 경로 {0}건 제외됨", "{0} protected paths excluded", count);
}

QString KorvaneCopy::symlinkCheckText(qint64 count) const {
    if (count <= 0) {
        return text("심볼릭 링크 안전 규칙 적용됨", "Symlink safety policy applied");
    }
    return count == 1 ? filledText("심볼릭 링크 {0}건 제외됨", "1 symlink excluded", count)
                      : filledText("심볼릭 링크 {0}건 제외됨", "{0} symlinks excluded", count);
}

QString KorvaneCopy::reviewCheckText(qint64 count) const {
    return count == 1 ? filledText("{0}개 항목 검토 권장", "1 item needs review", count)
                      : filledText("{0}개 항목 검토 권장", "{0} items need review", count);
}

} // namespace korvane
