#include "KorvaneUI/Views/Insights/CapacityRibbonPainter.h"

#include "KorvaneUI/Design/KorvaneDesign.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace korvane {
namespace {

using Kind = StorageCapacityRibbonSegment::Kind;

QColor segmentColor(Kind kind, const Palette& palette) {
    switch (kind) {
    case Kind::used: return palette.ink3;
    case Kind::reviewable: return palette.tiles.caution;
    case Kind::purgeable: {
        QColor color = palette.tiles.neutral;
        color.setAlphaF(color.alphaF() * 0.45F);
        return color;
    }
    case Kind::free: return palette.tiles.neutral;
    }
    Q_UNREACHABLE();
}

void paintHatch(QPainter& painter, const QRectF& rect, const Palette& palette, double lineWidth) {
    QColor ink = palette.tiles.cautionInk;
    ink.setAlphaF(ink.alphaF() * 0.7F);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(ink, lineWidth));
    painter.translate(rect.topLeft());
    const auto lines = hatchLines(rect.size(), 5);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.restore();
}

} // namespace

std::vector<QLineF> hatchLines(QSizeF size, double spacing) {
    std::vector<QLineF> lines;
    const double width = size.width();
    const double height = size.height();
    if (!(width > 0) || !(height > 0) || !(spacing > 0)) {
        return lines;
    }
    for (double x = -height; x < width; x += spacing) {
        lines.emplace_back(x, height, x + height, 0);
    }
    return lines;
}

CapacityRibbonPainter::CapacityRibbonPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &CapacityRibbonPainter::figuresChanged, this, [this] { update(); });
    connect(this, &CapacityRibbonPainter::appearanceChanged, this, [this] { update(); });
}

StorageCapacityRibbon CapacityRibbonPainter::ribbon() const {
    const auto bytes = [](double value) {
        return std::isfinite(value) ? static_cast<std::int64_t>(value) : 0;
    };
    DiskCapacitySnapshot snapshot{.totalBytes = bytes(totalBytes_), .freeBytes = bytes(freeBytes_)};
    if (immediatelyFreeBytes_ >= 0) {
        snapshot.immediatelyFreeBytes = bytes(immediatelyFreeBytes_);
    }
    return StorageCapacityRibbon::make(snapshot, bytes(reviewableBytes_));
}

void CapacityRibbonPainter::paint(QPainter* painter) {
    const Palette& palette = Palette::forScheme(dark_);
    const QRectF bounds = boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = bounds.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, radius, radius);

    painter->save();
    painter->setClipPath(capsule);
    double x = bounds.left();
    for (const auto& segment : ribbon().segments) {
        const double width =
            std::isfinite(segment.fraction) ? std::max(bounds.width() * segment.fraction, 0.0) : 0;
        const QRectF part(x, bounds.top(), width, bounds.height());
        painter->fillRect(part, segmentColor(segment.kind, palette));
        if (segment.kind == Kind::reviewable && width > 0) {
            paintHatch(*painter, part, palette, 1.1);
        }
        x += width;
    }
    painter->restore();
    painter->setPen(QPen(palette.line, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(capsule);
}

CapacityRibbonSwatchPainter::CapacityRibbonSwatchPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &CapacityRibbonSwatchPainter::appearanceChanged, this, [this] { update(); });
}

void CapacityRibbonSwatchPainter::paint(QPainter* painter) {
    const Palette& palette = Palette::forScheme(dark_);
    const Kind kind = fromRawValue<Kind>(kind_.toStdString()).value_or(Kind::used);
    const QRectF bounds = boundingRect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, 3, 3);
    painter->fillPath(shape, segmentColor(kind, palette));
    if (kind == Kind::reviewable) {
        painter->setClipPath(shape);
        paintHatch(*painter, bounds, palette, 1.0);
    }
}

} // namespace korvane
