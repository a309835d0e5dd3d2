#include "KorvaneUI/Design/BrandIcon.h"

#include <QPainter>
#include <QQuickWindow>

namespace korvane {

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
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    painter->drawPixmap(boundingRect().toRect(), icon().pixmap(pixels));
}

} // namespace korvane
