#pragma once

#include "Host/Date.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace korvane {

/// How often the user wants to be reminded of the safety review.
enum class CleanupReviewCadence { off, weekly, monthly };

constexpr auto rawValues(CleanupReviewCadence) {
    return rawValueList("off", "weekly", "monthly");
}

struct CleanupReviewCadenceStatus {
    enum class Kind { disabled, notStarted, due, upcoming };

    Kind kind = Kind::disabled;
    std::optional<Date> nextReviewAt;
    /// Rounded up.
    std::optional<std::int64_t> daysUntilNextReview;

    QString message(AppLanguage language) const;

    bool operator==(const CleanupReviewCadenceStatus&) const = default;
};

constexpr auto rawValues(CleanupReviewCadenceStatus::Kind) {
    return rawValueList("disabled", "notStarted", "due", "upcoming");
}

/// In seconds.
std::optional<double> interval(CleanupReviewCadence cadence);
std::optional<Date> nextReviewDate(CleanupReviewCadence cadence, Date after);
CleanupReviewCadenceStatus status(CleanupReviewCadence cadence, std::optional<Date> lastReviewedAt, Date now);
QString title(CleanupReviewCadence cadence, AppLanguage language);

} // namespace korvane
