#pragma once

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/StorageHeatmap.h"

#include <QString>

namespace korvane {

QString heatmapReclaimTierTitle(HeatmapReclaimTier tier, const KorvaneCopy& copy);
/// The share of a folder that each tier stands for.
QString heatmapReclaimTierRangeText(HeatmapReclaimTier tier, const KorvaneCopy& copy);
/// A lower bound reads "Recoverable ≥1 GB": the scan saw only part of the folder.
QString heatmapReclaimAmountText(const QString& sizeText, bool isLowerBound, const KorvaneCopy& copy);
QString scannedItemCountText(qint64 count, const KorvaneCopy& copy);

/// The name of the tile colours that show a tier.
QString heatmapTileRole(HeatmapReclaimTier tier);

} // namespace korvane
