#include "KorvaneUI/State/Stores/CleanupIgnoreDuration.h"

#include "Host/LocalizedText.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

using enum CleanupIgnoreDuration;

std::optional<Date> expirationDate(CleanupIgnoreDuration duration, Date start) {
    if (duration == untilShownAgain) {
        return std::nullopt;
    }
    return start + (duration == oneDay ? 86'400 : 604'800);
}

std::vector<CleanupIgnoreDuration> availableIgnoreDurations(const CleanupCandidate& candidate) {
    if (candidate.requiresManualReview()) {
        return {oneDay, oneWeek};
    }
    return {oneDay, oneWeek, untilShownAgain};
}

CleanupIgnoreDuration defaultIgnoreDuration(const CleanupCandidate& candidate) {
    return availableIgnoreDurations(candidate).back();
}

QString ignoreDurationTitle(CleanupIgnoreDuration duration, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (duration) {
    case oneDay: return copy.text("하루 동안 숨기기", "Snooze for 1 day");
    case oneWeek: return copy.text("일주일 동안 숨기기", "Snooze for 1 week");
    case untilShownAgain: return copy.text("다시 표시할 때까지 숨기기", "Hide until shown again");
    }
    Q_UNREACHABLE();
}

QString snoozeUntilText(CleanupIgnoreDuration duration, std::optional<Date> expiresAt, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (duration == untilShownAgain) {
        return copy.text("사용자가 다시 표시할 때까지 정리 항목 검토 화면에서 이 기기에서만 숨깁니다.",
                         "Locally hidden from cleanup review until you show it again.");
    }
    if (!expiresAt) {
        return copy.text("정리 항목 검토 화면에서 임시로 숨깁니다.",
                         "Temporarily hidden from cleanup review on this device.");
    }
    const QString date = QString::fromStdString(localizedDateTimeText(*expiresAt, rawValue(language)));
    return copy.text("정리 항목 검토 화면에서 " + date + "까지 이 기기에서만 숨깁니다.",
                     "Locally hidden from cleanup review until " + date + ".");
}

} // namespace korvane
