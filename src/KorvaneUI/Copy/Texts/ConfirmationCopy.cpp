#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::trashConfirmationTitle() const {
    return text("선택 항목을 휴지통으로 이동할까요?", "Move selected items to Trash?");
}

QString KorvaneCopy::trashConfirmationMessage(qint64 count, const QString& sizeText) const {
    return filledText(
        "선택한 {0}개 항목({1})을 휴지통으로 이동합니다. 주의·수동 확인 등급 항목은 실행 중인 앱이나 개발 "
        "도구에 영향을 줄 수 있습니다. 경로를 확인했다면 계속하세요.",
        "This will move {0} selected items ({1}) to Trash. Aggressive, caution, and manual-review items can "
        "affect running apps or developer tools. Continue only after reviewing paths.",
        count, sizeText);
}

QString KorvaneCopy::permanentDeleteConfirmationTitle() const {
    return text("선택 항목을 영구 삭제할까요?", "Permanently delete selected items?");
}

QString KorvaneCopy::permanentDeleteConfirmationMessage(qint64 count, const QString& sizeText) const {
    return filledText(
        "선택한 {0}개 항목({1})을 영구 삭제합니다. 이 작업은 휴지통으로 이동하지 않으며 되돌릴 수 없습니다.",
        "This will permanently delete {0} selected items ({1}). The files will not be moved to Trash and "
        "cannot be restored from this app.",
        count, sizeText);
}

QString KorvaneCopy::cancelTitle() const {
    return text("취소", "Cancel");
}

} // namespace korvane
