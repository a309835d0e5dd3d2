#include "KorvaneUI/Views/System/StorageSparklineView.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace korvane {

std::vector<QPointF> sparklinePoints(const std::vector<double>& values, QSizeF size) {
    const double width = size.width(), height = size.height();
    if (values.size() < 2 || !(width > 0) || !(height > 0))
        return {};
    const double usable = std::max(height - 4, 1.0);
    const double step = width / static_cast<double>(values.size() - 1);
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = std::isfinite(values[i]) ? std::clamp(values[i], 0.0, 1.0) : 0.0;
        points.emplace_back(static_cast<double>(i) * step, 2 + (1 - value) * usable);
    }
    return points;
}

StorageSparklineView::StorageSparklineView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &StorageSparklineView::changed, this, [this] { update(); });
}

void StorageSparklineView::paint(QPainter* painter) {
    const auto points =
        sparklinePoints(std::vector<double>(values_.begin(), values_.end()), QSizeF(width(), height()));
    if (points.empty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath line(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        line.lineTo(points[i]);
    if (fill_) {
        QPainterPath area(QPointF(points.front().x(), height()));
        area.lineTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            area.lineTo(points[i]);
        area.lineTo(QPointF(points.back().x(), height()));
        area.closeSubpath();
        QColor fillColor = tint_;
        fillColor.setAlphaF(static_cast<float>((dark_ ? 0.16 : 0.12) * tint_.alphaF()));
        painter->fillPath(area, fillColor);
    }
    QPen pen(tint_, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->strokePath(line, pen);
}

} // namespace korvane
