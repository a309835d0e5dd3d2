#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/Design/KorvaneTheme.h"

#include <QString>

#include <span>

namespace korvane {

/// The names of the presentation settings, for their pickers.
QString title(KorvaneAppearanceMode mode, AppLanguage language);
QString title(KorvaneTextScale scale, AppLanguage language);
/// The label over the text-size preview, for a scale's name as `title` gives it.
QString textScalePreviewLabel(const QString& scaleName, AppLanguage language);

/// A message kept since a cleanup or a restore ended, one line per notice, as it reads now: a line that is
/// one of their outcome notices, made in whatever language was active then, is made again in `language`.
QString outcomeMessageNow(const QString& kept, AppLanguage language);

namespace MacDashboardMetricCopy {

/// One line under a trend card: how many samples, and the first and the last as whole percentages.
QString sampleSummary(std::span<const double> samples, AppLanguage language);

} // namespace MacDashboardMetricCopy

} // namespace korvane
