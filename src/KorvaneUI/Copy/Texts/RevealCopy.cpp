#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::showInFinderTitle() const {
    return text("Finder에서 보기", "Show in Finder");
}

QString KorvaneCopy::revealFallbackTitle() const {
    return text("상위 폴더를 열었습니다", "Opened Parent Folder");
}

QString KorvaneCopy::revealFallbackNote(const QString& path) const {
    return filledText("항목이 더 이상 존재하지 않아 상위 폴더를 열었습니다.\n{0}",
                      "The item no longer exists, so the parent folder was opened.\n{0}", path);
}

QString KorvaneCopy::revealSelectionFallbackNote(const QString& path) const {
    return filledText("파일 관리자가 항목을 선택하지 못해 상위 폴더를 열었습니다.\n{0}",
                      "No file manager could select the item, so its folder was opened.\n{0}", path);
}

QString KorvaneCopy::revealFailureTitle() const {
    return text("Finder에서 열 수 없음", "Could Not Open in Finder");
}

QString KorvaneCopy::revealFailureNote(const QString& path) const {
    return filledText("Finder에서 이 항목을 열 수 없습니다.\n{0}", "Finder could not open this item.\n{0}",
                      path);
}

QString KorvaneCopy::okTitle() const {
    return text("확인", "OK");
}

} // namespace korvane
