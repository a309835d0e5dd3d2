#include "KorvaneUI/State/Stores/CleanupReviewCadence.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <cmath>

namespace korvane {
namespace {

constexpr double secondsPerDay = 86'400;

} // namespace

QString CleanupReviewCadenceStatus::message(AppLanguage language) const {
    const KorvaneCopy copy(language);
    switch (kind) {
    case Kind::disabled: return copy.text("검토 주기가 꺼져 있습니다.", "Review cadence is off.");
    case Kind::notStarted:
        return copy.text("첫 검토를 마치면 다음 검토일을 계산합니다.",
                         "Complete one review to calculate the next reminder.");
    case Kind::due:
        return copy.text("안전 검토가 필요합니다. 항목을 확인한 뒤 필요한 항목만 선택하세요.",
                         "Safety review is due. Review candidates before choosing anything.");
    case Kind::upcoming: {
        const auto days = daysUntilNextReview.value_or(1);
        const QString count = QString::number(days);
        return copy.text(count + "일 후 다음 안전 검토를 알려드립니다.",
                         "Next safety review reminder in " + count + (days == 1 ? " day." : " days."));
    }
    }
    Q_UNREACHABLE();
}

std::optional<double> interval(CleanupReviewCadence cadence) {
    if (cadence == CleanupReviewCadence::off) {
        return std::nullopt;
    }
    return (cadence == CleanupReviewCadence::weekly ? 7 : 30) * secondsPerDay;
}

std::optional<Date> nextReviewDate(CleanupReviewCadence cadence, Date after) {
    const auto seconds = interval(cadence);
    return seconds ? std::optional(after + *seconds) : std::nullopt;
}

CleanupReviewCadenceStatus status(CleanupReviewCadence cadence, std::optional<Date> lastReviewedAt,
                                  Date now) {
    using Kind = CleanupReviewCadenceStatus::Kind;
    const auto next = lastReviewedAt ? nextReviewDate(cadence, *lastReviewedAt) : std::nullopt;
    if (!next) {
        return {cadence == CleanupReviewCadence::off ? Kind::disabled : Kind::notStarted};
    }
    if (*next <= now) {
        return {Kind::due, next, 0};
    }
    return {Kind::upcoming, next, static_cast<std::int64_t>(std::ceil((*next - now) / secondsPerDay))};
}

QString title(CleanupReviewCadence cadence, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (cadence) {
    case CleanupReviewCadence::off: return copy.text("끄기", "Off");
    case CleanupReviewCadence::weekly: return copy.text("매주", "Weekly");
    case CleanupReviewCadence::monthly: return copy.text("30일마다", "Every 30 days");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
