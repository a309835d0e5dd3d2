#include "KorvaneUI/Design/Surfaces.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace korvane {
namespace {

struct ShadowCase {
    QSizeF size;
    qreal radius, blur;
    QPointF topLeft;
};

QImage painted(QSize canvas, const std::function<void(QPainter&)>& paint) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    // Over some colour, so that the blending shows too; with the hints that painted items paint with.
    image.fill(QColor(120, 200, 160, 90));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    return image;
}

// The tile stands for the whole blur only if no pixel tells them apart, at any size and fraction of a pixel.
TEST(SurfacesTests, shadowPaintsTheSamePixelsAsTheWholeBlur) {
    const QColor color(10, 18, 16, 26);
    const ShadowCase cases[] = {
        {{1104, 240}, 14, 18, {0, 10}},  {{1103.5, 611.25}, 18, 18, {0, 10}}, {{300, 90.75}, 10, 6, {0, 2}},
        {{120, 36}, 14, 14, {0, 8}},     {{42, 42}, 15, 12, {0, 10}},         {{24, 9.5}, 4.5, 7, {0, 4}},
        {{560, 64}, 16, 24, {0, 12}},    {{2, 900}, 1, 18, {0, 10}},          {{95.5, 95.5}, 14, 18, {0, 10}},
        {{400, 120}, 14, 18, {3, 10.5}},
    };
    for (const ShadowCase& shadow : cases) {
        const QSize canvas(static_cast<int>(shadow.size.width() + 2 * shadow.blur) + 2,
                           static_cast<int>(shadow.size.height() + 2 * shadow.blur + shadow.topLeft.y()) + 2);
        const QImage whole = painted(canvas, [&](QPainter& painter) {
            painter.drawImage(shadow.topLeft, roundedShadow(shadow.size, shadow.radius, shadow.blur, color));
        });
        for (int again = 0; again < 2; ++again) {
            const QImage tiled = painted(canvas, [&](QPainter& painter) {
                drawRoundedShadow(&painter, shadow.topLeft, shadow.size, shadow.radius, shadow.blur, color);
            });
            EXPECT_TRUE(tiled == whole) << shadow.size.width() << "x" << shadow.size.height() << ", radius "
                                        << shadow.radius << ", blur " << shadow.blur;
        }
    }
}

TEST(SurfacesTests, shadowOfNothingPaintsNothing) {
    const QImage image = painted({40, 40}, [](QPainter& painter) {
        drawRoundedShadow(&painter, {}, {0, 20}, 4, 6, Qt::black);
        drawRoundedShadow(&painter, {}, {20, 20}, 4, 6, Qt::transparent);
    });
    EXPECT_TRUE(image == painted({40, 40}, [](QPainter&) {}));
}

} // namespace
} // namespace korvane
