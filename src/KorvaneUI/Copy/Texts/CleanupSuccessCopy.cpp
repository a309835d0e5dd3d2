#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::undoTitle() const {
    return text("되돌리기", "Undo");
}

QString KorvaneCopy::openTrashTitle() const {
    return text("휴지통 열기", "Open Trash");
}

QString KorvaneCopy::restorableItemsSummary(qint64 restorable, qint64 total) const {
    if (restorable < total) {
        return filledText("{1}개 중 {0}개만 되돌릴 수 있습니다. 나머지는 휴지통에 남습니다.",
                          "Only {0} of {1} can be restored; the rest stay in the Trash.", restorable, total);
    }
    return filledText("옮긴 {0}개를 모두 제자리로 되돌립니다.", "Restores all {0} moved items.", total);
}

QString KorvaneCopy::restoreFailedTitle() const {
    return text("되돌리지 못한 항목", "Not Restored");
}

QString KorvaneCopy::restoreFailureReasonLabel() const {
    return text("이유", "Reason");
}

} // namespace korvane
