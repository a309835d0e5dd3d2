#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <optional>
#include <vector>

namespace korvane {

enum class CleanupIgnoreDuration { oneDay, oneWeek, untilShownAgain };

constexpr auto rawValues(CleanupIgnoreDuration) {
    return rawValueList("oneDay", "oneWeek", "untilShownAgain");
}

std::optional<Date> expirationDate(CleanupIgnoreDuration duration, Date start);

/// What needs a manual review can be snoozed, but not hidden for good.
std::vector<CleanupIgnoreDuration> availableIgnoreDurations(const CleanupCandidate& candidate);
CleanupIgnoreDuration defaultIgnoreDuration(const CleanupCandidate& candidate);

QString ignoreDurationTitle(CleanupIgnoreDuration duration, AppLanguage language);
QString snoozeUntilText(CleanupIgnoreDuration duration, std::optional<Date> expiresAt, AppLanguage language);

} // namespace korvane
