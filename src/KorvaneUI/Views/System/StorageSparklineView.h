#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvane {

/// Where the samples of a sparkline sit: first at the left edge, last at the right, on a fixed scale from 0
/// to 1 with 2 points kept clear above and below. None for fewer than two samples or no room.
std::vector<QPointF> sparklinePoints(const std::vector<double>& values, QSizeF size);

/// A line of recent fractions with the area under it filled.
class StorageSparklineView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QList<double> values MEMBER values_ NOTIFY changed)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)
    Q_PROPERTY(bool fill MEMBER fill_ NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY changed)

public:
    explicit StorageSparklineView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QList<double> values_;
    QColor tint_;
    bool fill_ = true;
    bool dark_ = false;
};

} // namespace korvane
