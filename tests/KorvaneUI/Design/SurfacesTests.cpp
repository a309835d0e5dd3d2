#include "KorvaneUI/Design/Surfaces.h"
#include "Support/Qt/QtTesting.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

std::unique_ptr<QCoreApplication> makeTestApplication(int& argc, char** argv) {
    // Drawn without a GPU, as on a machine without one.
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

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

// The surface as one painted item, as it was drawn before it came in parts.
class WholeGlass : public QQuickPaintedItem {
public:
    explicit WholeGlass(const GlassSurface& surface, QQuickItem* parent)
        : QQuickPaintedItem(parent), surface_(surface) {
        setAntialiasing(true);
    }
    void paint(QPainter* painter) override { surface_.paintWhole(painter); }

private:
    const GlassSurface& surface_;
};

QImage drawn(QQuickWindow& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grabWindow().convertToFormat(QImage::Format_RGB32);
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

struct GlassCase {
    QRectF place;
    qreal radius;
    int level;
    bool dark;
    bool inParts;
};

// The middle is a rectangle of one colour and the bands are painted apart; together they must look like the
// whole, on whole points and between them, with a middle and without one.
TEST(SurfacesTests, glassInPartsLooksLikeTheWholeSurface) {
    const GlassCase cases[] = {{{20, 30, 600, 400}, 14, 1, false, true},
                               {{20.5, 30.25, 601.5, 399.75}, 14, 1, true, false},
                               {{10, 0, 78, 480}, 0, 2, false, true},
                               {{40, 40, 70, 50}, 14, 1, false, false},
                               {{15, 20, 300.5, 200.5}, 22, 2, true, true}};
    for (const GlassCase& glass : cases) {
        SCOPED_TRACE(glass.place.x());
        const auto set = [&](GlassSurface& surface) {
            surface.setRadius(glass.radius);
            surface.setLevel(glass.level);
            surface.setDark(glass.dark);
            surface.setPosition(glass.place.topLeft());
            surface.setSize(glass.place.size());
        };
        QQuickWindow parts;
        parts.resize(700, 520);
        parts.setColor(glass.dark ? QColor(10, 18, 16) : QColor(238, 243, 240));
        auto* surface = new GlassSurface(parts.contentItem());
        set(*surface);

        QQuickWindow whole;
        whole.resize(700, 520);
        whole.setColor(parts.color());
        GlassSurface model;
        set(model);
        auto* picture = new WholeGlass(model, whole.contentItem());
        picture->setPosition(glass.place.topLeft());
        picture->setSize(glass.place.size());

        EXPECT_LE(largestDifference(drawn(parts), drawn(whole)), 1);
        const bool inParts = std::ranges::any_of(surface->childItems(), [&](const QQuickItem* band) {
            return band->isVisible() && band->height() > 0 && band->height() < surface->height();
        });
        EXPECT_EQ(inParts, glass.inParts);

        // Moved off the grid afterwards, as a scrolled card is.
        surface->setPosition(glass.place.topLeft() + QPointF(0.5, 0.25));
        picture->setPosition(glass.place.topLeft() + QPointF(0.5, 0.25));
        EXPECT_LE(largestDifference(drawn(parts), drawn(whole)), 1);
    }
}

// The window leaves its own fill out beneath the ground, which is only right while the ground covers every
// pixel with an opaque colour, in each scheme and with transparency reduced or not.
TEST(SurfacesTests, groundPaintsEveryPixelOpaque) {
    for (const bool dark : {false, true}) {
        for (const bool reduce : {false, true}) {
            AmbientGround ground;
            ground.setSize({310, 205});
            ground.setDark(dark);
            ground.setReduceTransparency(reduce);
            QImage image(310, 205, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(255, 0, 255, 0));
            QPainter painter(&image);
            ground.paint(&painter);
            painter.end();
            bool covered = true;
            for (int y = 0; y < image.height() && covered; ++y)
                for (int x = 0; x < image.width() && covered; ++x)
                    covered = qAlpha(image.pixel(x, y)) == 255;
            EXPECT_TRUE(ground.opaquePainting());
            EXPECT_TRUE(covered) << "dark " << dark << ", reduced " << reduce;
        }
    }
}

} // namespace
} // namespace korvane
