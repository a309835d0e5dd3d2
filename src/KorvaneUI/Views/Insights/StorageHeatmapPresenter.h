#pragma once

#include "CleanerCore/Insights/MacStorageInsightReport.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/StorageHeatmap.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvane {

/// One storage-map folder as the heatmap shows it, every text worded.
struct StorageMapEntry {
    StorageMapItem item;
    HeatmapReclaimTier tier = HeatmapReclaimTier::notScanned;
    QString sizeText;
    /// The count, and the truncation mark for a folder whose walk was cut short.
    QString countLine;
    QString reclaimTierName;
    QString reclaimText;
    QString badgeText;
    /// Of the widest bar: at least 3 %, so that every row shows a sliver.
    double barFactor = 0.03;
    UnitRect rect;
    QString accessibilityDetail;
};

/// The rows of the heatmap, or the cells of the treemap. A new report replaces them all.
class StorageMapModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the heatmap presenter")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SizeTextRole,
        CountLineRole,
        ReclaimTextRole,
        BadgeTextRole,
        TileRoleRole,
        BarFactorRole,
        UnitXRole,
        UnitYRole,
        UnitWidthRole,
        UnitHeightRole,
        AccessibilityDetailRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void replace(std::vector<StorageMapEntry> entries);
    const std::vector<StorageMapEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<StorageMapEntry> entries_;
};

/// The storage heatmap's content: the rows, the treemap, the legend and the candidate overlay, from the last
/// insight scan's map and the last cleanup scan's candidates. The insights page owns one and calls `update`
/// whenever either report or the language changes.
class StorageHeatmapPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the insights page")

    Q_PROPERTY(StorageMapModel* rows READ rows CONSTANT)
    Q_PROPERTY(StorageMapModel* cells READ cells CONSTANT)
    Q_PROPERTY(bool hasMappedBytes READ hasMappedBytes NOTIFY changed)
    Q_PROPERTY(bool hasCleanupScan READ hasCleanupScan NOTIFY changed)
    /// Each {title, range, role}, in tier order.
    Q_PROPERTY(QVariantList legendItems READ legendItems NOTIFY changed)
    /// Each {title, tint, value, detail}: the mapped space, then all, safe and reviewable candidates.
    Q_PROPERTY(QVariantList overlayTiles READ overlayTiles NOTIFY changed)
    Q_PROPERTY(QString overlayExplanation READ overlayExplanation NOTIFY changed)
    Q_PROPERTY(QString revealTitle READ revealTitle NOTIFY changed)

public:
    using Reveal = std::function<void(const FileURL&)>;

    explicit StorageHeatmapPresenter(Reveal reveal, QObject* parent = nullptr);

    void update(const MacStorageInsightReport& insightReport, const ScanReport& cleanupReport,
                AppLanguage language);

    /// The bar of the widest folder stands for this many bytes; at least 1.
    static double barFactor(std::int64_t sizeBytes, std::int64_t maxBytes);
    static QString badgeText(HeatmapReclaimTier tier, const QString& tierName, const QString& reclaimText);

    StorageMapModel* rows() { return &rows_; }
    StorageMapModel* cells() { return &cells_; }
    bool hasMappedBytes() const { return hasMappedBytes_; }
    bool hasCleanupScan() const { return hasCleanupScan_; }
    const QVariantList& legendItems() const { return legendItems_; }
    const QVariantList& overlayTiles() const { return overlayTiles_; }
    const QString& overlayExplanation() const { return overlayExplanation_; }
    QString revealTitle() const;

    Q_INVOKABLE void revealRow(int row) const;
    Q_INVOKABLE void revealCell(int cell) const;

signals:
    void changed();

private:
    StorageMapEntry entry(const StorageMapItem& item, const ReclaimEstimates& estimates,
                          std::int64_t maxBytes, const KorvaneCopy& copy) const;
    void reveal(const StorageMapModel& model, int index) const;

    Reveal reveal_;
    KorvaneCopy copy_;
    StorageMapModel rows_;
    StorageMapModel cells_;
    bool hasMappedBytes_ = false;
    bool hasCleanupScan_ = false;
    QVariantList legendItems_;
    QVariantList overlayTiles_;
    QString overlayExplanation_;
};

} // namespace korvane
