#include "KorvaneUI/Views/Insights/StorageHeatmapPresenter.h"

#include "CleanerCore/Support/Totals.h"
#include "KorvaneUI/Views/Insights/HeatmapTexts.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

QVariantMap overlayTile(const QString& title, const char* tint, const QString& value, const QString& detail) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("tint"), QString::fromLatin1(tint)},
            {QStringLiteral("value"), value},
            {QStringLiteral("detail"), detail}};
}

} // namespace

void StorageMapModel::replace(std::vector<StorageMapEntry> entries) {
    const bool countChanges = entries.size() != entries_.size();
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int StorageMapModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant StorageMapModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const StorageMapEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return QString::fromStdString(entry.item.displayName);
    case SizeTextRole: return entry.sizeText;
    case CountLineRole: return entry.countLine;
    case ReclaimTextRole: return entry.reclaimText;
    case BadgeTextRole: return entry.badgeText;
    case TileRoleRole: return heatmapTileRole(entry.tier);
    case BarFactorRole: return entry.barFactor;
    case UnitXRole: return entry.rect.x;
    case UnitYRole: return entry.rect.y;
    case UnitWidthRole: return entry.rect.width;
    case UnitHeightRole: return entry.rect.height;
    case AccessibilityDetailRole: return entry.accessibilityDetail;
    default: return {};
    }
}

QHash<int, QByteArray> StorageMapModel::roleNames() const {
    return {{NameRole, "name"},
            {SizeTextRole, "sizeText"},
            {CountLineRole, "countLine"},
            {ReclaimTextRole, "reclaimText"},
            {BadgeTextRole, "badgeText"},
            {TileRoleRole, "tileRole"},
            {BarFactorRole, "barFactor"},
            {UnitXRole, "unitX"},
            {UnitYRole, "unitY"},
            {UnitWidthRole, "unitWidth"},
            {UnitHeightRole, "unitHeight"},
            {AccessibilityDetailRole, "accessibilityDetail"}};
}

StorageHeatmapPresenter::StorageHeatmapPresenter(Reveal reveal, QObject* parent)
    : QObject(parent), reveal_(std::move(reveal)) {
    update(MacStorageInsightReport{}, ScanReport{}, AppLanguage::english);
}

double StorageHeatmapPresenter::barFactor(std::int64_t sizeBytes, std::int64_t maxBytes) {
    const double ratio = maxBytes > 0 ? static_cast<double>(sizeBytes) / static_cast<double>(maxBytes) : 0.03;
    if (ratio >= 1)
        return 1;
    return ratio >= 0.03 ? ratio : 0.03;
}

QString StorageHeatmapPresenter::badgeText(HeatmapReclaimTier tier, const QString& tierName,
                                           const QString& reclaimText) {
    if (reclaimText.isEmpty())
        return tierName;
    return tier == HeatmapReclaimTier::notScanned ? reclaimText
                                                  : tierName + QStringLiteral(" · ") + reclaimText;
}

QString StorageHeatmapPresenter::revealTitle() const {
    return copy_.text("Finder에서 보기", "Show in Finder");
}

StorageMapEntry StorageHeatmapPresenter::entry(const StorageMapItem& item, const ReclaimEstimates& estimates,
                                               std::int64_t maxBytes, const KorvaneCopy& copy) const {
    StorageMapEntry entry{.item = item, .tier = heatmapReclaimTier(item, estimates)};
    entry.sizeText = copy.byteSizeText(item.sizeBytes);
    const QString countText = scannedItemCountText(item.itemCount, copy);
    const QString truncatedText = copy.text("일부만 표시", "partial");
    entry.countLine = item.isTruncated ? countText + QStringLiteral(" · ") + truncatedText : countText;
    entry.reclaimTierName = heatmapReclaimTierTitle(entry.tier, copy);
    // The amount is shown even where the tier is unknown: a truncated folder still has what lies below it.
    if (const auto found = estimates.find(item.id); found != estimates.end() && found->second)
        entry.reclaimText = heatmapReclaimAmountText(copy.byteSizeText(found->second->bytes),
                                                     found->second->isLowerBound, copy);
    entry.badgeText = badgeText(entry.tier, entry.reclaimTierName, entry.reclaimText);
    entry.barFactor = barFactor(item.sizeBytes, maxBytes);
    QStringList detail{entry.sizeText, countText};
    if (!entry.reclaimText.isEmpty())
        detail.append(entry.reclaimText);
    if (item.isTruncated)
        detail.append(truncatedText);
    entry.accessibilityDetail = detail.join(QStringLiteral(", "));
    return entry;
}

void StorageHeatmapPresenter::update(const MacStorageInsightReport& insightReport,
                                     const ScanReport& cleanupReport, AppLanguage language) {
    copy_ = KorvaneCopy(language);
    const auto& items = insightReport.heatmapItems;
    const auto estimates = reclaimEstimates(items, cleanupReport.candidates, cleanupReport.scannedRoots);
    std::int64_t maxBytes = 1;
    for (const auto& item : items)
        maxBytes = std::max(maxBytes, item.sizeBytes);

    std::vector<StorageMapEntry> rows;
    rows.reserve(items.size());
    for (const auto& item : items)
        rows.push_back(entry(item, estimates, maxBytes, copy_));
    std::vector<StorageMapEntry> cells;
    for (const auto& cell : storageTreemapCells(items)) {
        cells.push_back(entry(cell.item, estimates, maxBytes, copy_));
        cells.back().rect = cell.rect;
    }
    rows_.replace(std::move(rows));
    cells_.replace(std::move(cells));

    const std::int64_t mappedBytes = storageMapTotalBytes(items);
    hasMappedBytes_ = mappedBytes > 0 && !items.empty();
    // A completed scan that found nothing counts: its zeros are an answer, not a prompt to scan.
    hasCleanupScan_ = cleanupReport.hasCompletedScanWithRoots();

    legendItems_.clear();
    for (const auto tier : allCases<HeatmapReclaimTier>()) {
        legendItems_.append(QVariantMap{{QStringLiteral("title"), heatmapReclaimTierTitle(tier, copy_)},
                                        {QStringLiteral("range"), heatmapReclaimTierRangeText(tier, copy_)},
                                        {QStringLiteral("role"), heatmapTileRole(tier)}});
    }

    std::int64_t allBytes = 0;
    std::int64_t safeBytes = 0;
    qint64 safeCount = 0;
    for (const auto& candidate : cleanupReport.candidates) {
        allBytes = saturatingAdd(allBytes, candidate.sizeBytes);
        if (candidate.safety == CleanupSafety::safe) {
            safeBytes = saturatingAdd(safeBytes, candidate.sizeBytes);
            ++safeCount;
        }
    }
    const auto allCount = static_cast<qint64>(cleanupReport.candidates.size());
    const auto bytesText = [this](std::int64_t bytes) {
        return hasCleanupScan_ ? copy_.byteSizeText(bytes) : QStringLiteral("—");
    };
    const auto countText = [this](qint64 count) {
        return hasCleanupScan_ ? copy_.itemCount(count) : copy_.text("정리 스캔 전", "Before cleanup scan");
    };
    overlayTiles_ = {
        overlayTile(copy_.text("히트맵 표시량", "Mapped space"), "heatmapMid",
                    copy_.byteSizeText(mappedBytes), copy_.itemCount(static_cast<qint64>(items.size()))),
        overlayTile(copy_.text("검토 후보", "Review candidates"), "accent", bytesText(allBytes),
                    countText(allCount)),
        overlayTile(copy_.text("안전 후보", "Safe candidates"), "safe", bytesText(safeBytes),
                    countText(safeCount)),
        overlayTile(copy_.text("검토 필요", "Needs review"), "caution", bytesText(allBytes - safeBytes),
                    countText(allCount - safeCount)),
    };
    overlayExplanation_ =
        hasCleanupScan_
            ? copy_.text("히트맵은 공간의 큰 위치를 보여주고, 아래 숫자는 별도 정리 스캔에서 검토 가능한 "
                         "후보만 분리합니다. 자동 "
                         "삭제나 영구 삭제는 수행하지 않습니다.",
                         "The heatmap explains where space is concentrated; the numbers below overlay only "
                         "candidates from the separate cleanup review. Nothing is deleted automatically or "
                         "permanently.")
            : copy_.text(
                  "히트맵은 공간의 큰 위치를 보여줍니다. 정리 스캔을 실행하면 안전 후보와 수동 검토 후보를 "
                  "별도로 겹쳐 볼 수 "
                  "있습니다.",
                  "The heatmap explains where space is concentrated. Run a cleanup scan to overlay safe and "
                  "manual-review candidates separately.");
    emit changed();
}

void StorageHeatmapPresenter::reveal(const StorageMapModel& model, int index) const {
    if (index < 0 || index >= model.rowCount() || !reveal_)
        return;
    reveal_(model.entries()[static_cast<std::size_t>(index)].item.url);
}

void StorageHeatmapPresenter::revealRow(int row) const {
    reveal(rows_, row);
}

void StorageHeatmapPresenter::revealCell(int cell) const {
    reveal(cells_, cell);
}

} // namespace korvane
