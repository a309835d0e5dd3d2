#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Insights/StorageTrendTimeline.h"

#include <QString>

// What an evidence tile says of its point. Sizes are worded here, in the language's locale.
namespace korvane {

QString trendPointTitle(const StorageTrendTimeline::Point& point, AppLanguage language);
QString trendPointSubtitle(const StorageTrendTimeline::Point& point, AppLanguage language);
QString trendPointDetail(const StorageTrendTimeline::Point& point, AppLanguage language);
QString trendPointSymbol(const StorageTrendTimeline::Point& point);
/// safe, caution or accent.
QString trendPointTint(const StorageTrendTimeline::Point& point);

} // namespace korvane
