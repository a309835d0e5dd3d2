#include "KorvaneUI/Design/BrandIcon.h"

#include "KorvaneUI/Design/Surfaces.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace korvane {
namespace {

// Drawn in one image rather than as the eight items that it is made of, since it is in the window's first
// frame. The mark's own measures are for a 42-point tile.
void paintDrawing(QPainter* painter, QSizeF size) {
    constexpr qreal side = 42;
    painter->save();
    painter->scale(size.width() / side, size.height() / side);
    paintDiagonalGradient(
        painter, QRectF(0, 0, side, side),
        {rgba(125, 237, 182, 1), rgba(61, 214, 140, 1), rgba(53, 151, 239, 1), rgba(31, 76, 168, 1)}, 15,
        rgba(255, 255, 255, 0.18), 1);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(rgba(255, 255, 255, 0.1));
    painter->drawEllipse(QRectF(side / 2 - 8.5 - 7, side / 2 - 8.5 - 10, 17, 17));
    struct Bar {
        qreal width, height, shadowOpacity;
    };
    for (const Bar bar : {Bar{24, 9.5, 0.24}, Bar{9.5, 24, 0.22}}) {
        // Centred on whole points, as an item centred in another is.
        const QRectF shape(std::round((side - bar.width) / 2), std::round((side - bar.height) / 2), bar.width,
                           bar.height);
        constexpr qreal blur = 7, offsetY = 4, radius = 4.5;
        drawRoundedShadow(painter, shape.topLeft() + QPointF(-blur, offsetY - blur), shape.size(), radius,
                          blur, rgba(16, 42, 96, bar.shadowOpacity));
        paintDiagonalGradient(painter, shape, {QColor(Qt::white), rgba(244, 251, 248, 1)}, radius);
    }
    painter->restore();
}

} // namespace

BrandIcon::BrandIcon(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

const QIcon& BrandIcon::icon() {
    static const QIcon theme = QIcon::hasThemeIcon(QStringLiteral("korvane"))
                                   ? QIcon::fromTheme(QStringLiteral("korvane"))
                                   : QIcon();
    return theme;
}

void BrandIcon::paint(QPainter* painter) {
    if (icon().isNull()) {
        paintDrawing(painter, size());
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    painter->drawPixmap(boundingRect().toRect(), icon().pixmap(pixels));
}

} // namespace korvane
