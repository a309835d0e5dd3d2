#pragma once

#include "CleanerCore/Scan/SkippedItem.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QVariantMap>

#include <span>

namespace korvane {

/// The rows of a short list of skipped items, for `SkippedItemsDetailList`: `rows` (each `path`, `reason` and
/// `rule`, whether a rule follows it) and `moreText`, empty when every item is listed.
QVariantMap skippedItemsDetail(std::span<const SkippedItem> items, int limit, AppLanguage language,
                               const FileURL& home);

/// For `SkippedItemsSafetySummaryView`: `totalCount`, `title`, `note` and `buckets` (each `kind`, `title`,
/// `count` and `explanation`).
QVariantMap skippedItemsSafetySummary(std::span<const SkippedItem> items, AppLanguage language);

/// "3 more skipped items", without a singular.
QString moreSkippedItems(qint64 count, AppLanguage language);

} // namespace korvane
