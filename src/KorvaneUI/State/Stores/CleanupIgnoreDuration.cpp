#include "KorvaneUI/State/Stores/CleanupIgnoreDuration.h"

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

} // namespace korvane
