#include "KorvaneUI/Views/Insights/HeatmapTexts.h"

namespace korvane {

QString heatmapReclaimTierTitle(HeatmapReclaimTier tier, const KorvaneCopy& copy) {
    switch (tier) {
    case HeatmapReclaimTier::largeOpportunity: return copy.text("회수 여지 큼", "High recovery potential");
    case HeatmapReclaimTier::partialOpportunity: return copy.text("일부 회수 가능", "Some recovery possible");
    case HeatmapReclaimTier::smallOpportunity: return copy.text("회수 여지 작음", "Low recovery potential");
    case HeatmapReclaimTier::notScanned: return copy.text("비율 모름", "Unknown");
    }
    Q_UNREACHABLE();
}

QString heatmapReclaimTierRangeText(HeatmapReclaimTier tier, const KorvaneCopy& copy) {
    switch (tier) {
    case HeatmapReclaimTier::largeOpportunity: return copy.text("30% 이상", "30% or more");
    case HeatmapReclaimTier::partialOpportunity: return copy.text("5~30%", QStringLiteral("5–30%"));
    case HeatmapReclaimTier::smallOpportunity: return copy.text("5% 미만", "Under 5%");
    case HeatmapReclaimTier::notScanned:
        if (copy.language() == AppLanguage::korean)
            return QStringLiteral("회수 가능 비율 모름");
        return copy.text({}, "Recoverable") + QStringLiteral(" · ") + copy.text({}, "Unknown");
    }
    Q_UNREACHABLE();
}

QString heatmapReclaimAmountText(const QString& sizeText, bool isLowerBound, const KorvaneCopy& copy) {
    const QString sign = isLowerBound ? QStringLiteral(" ≥") : QStringLiteral(" ");
    if (copy.language() == AppLanguage::korean)
        return QStringLiteral("회수") + sign + sizeText;
    return copy.text({}, "Recoverable") + sign + sizeText;
}

QString scannedItemCountText(qint64 count, const KorvaneCopy& copy) {
    return copy.filledText("{0}개 항목 스캔", "{0} items scanned", count);
}

QString heatmapTileRole(HeatmapReclaimTier tier) {
    switch (tier) {
    case HeatmapReclaimTier::largeOpportunity: return QStringLiteral("accent");
    case HeatmapReclaimTier::partialOpportunity: return QStringLiteral("caution");
    case HeatmapReclaimTier::smallOpportunity: return QStringLiteral("depth");
    case HeatmapReclaimTier::notScanned: return QStringLiteral("neutral");
    }
    Q_UNREACHABLE();
}

} // namespace korvane
