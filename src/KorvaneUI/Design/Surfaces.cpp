#include "KorvaneUI/Design/Surfaces.h"

#include "KorvaneUI/Design/KorvaneDesign.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGRectangleNode>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace korvane {

QColor rgba(int red, int green, int blue, qreal opacity) {
    QColor color(red, green, blue);
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

namespace {

struct GlassRecipe {
    QColor fill, line, specular, shadow, opaqueFill;
    qreal shadowRadius = 0, shadowOffsetY = 0;
};

QColor white(qreal opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}
GlassRecipe glassRecipe(bool dark, int level) {
    const bool raised = level >= 2;
    const qreal strength = raised ? 0.72 : 1.0;
    if (dark)
        return {.fill = white(0.055 * strength),
                .line = white(0.1),
                .specular = white(0.14 * strength),
                .shadow = rgba(0, 0, 0, raised ? 0.2 : 0.38),
                .opaqueFill = raised ? QColor(32, 42, 38) : QColor(42, 58, 52),
                .shadowRadius = raised ? 6.0 : 18.0,
                .shadowOffsetY = raised ? 2.0 : 10.0};
    QColor line = Palette::light().line;
    line.setAlphaF(0.72f);
    return {.fill = white(0.6 * strength),
            .line = line,
            .specular = white(0.9 * strength),
            .shadow = rgba(10, 18, 16, raised ? 0.05 : 0.1),
            .opaqueFill = raised ? QColor(245, 248, 247) : QColor(255, 255, 255),
            .shadowRadius = raised ? 6.0 : 18.0,
            .shadowOffsetY = raised ? 2.0 : 10.0};
}

// Three box blurs approach a Gaussian; only the alpha channel matters for a one-colour shadow.
void blurAlpha(QImage& image, int radius) {
    if (radius < 1)
        return;
    const int width = image.width(), height = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    std::vector<int> line(static_cast<std::size_t>(std::max(width, height)));
    const int window = 2 * radius + 1;
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? height : width, inner = horizontal ? width : height;
        const qsizetype step = horizontal ? 1 : stride;
        for (int o = 0; o < outer; ++o) {
            uchar* const start = horizontal ? bits + o * stride : bits + o;
            for (int i = 0; i < inner; ++i)
                line[static_cast<std::size_t>(i)] = start[i * step];
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[static_cast<std::size_t>(std::clamp(i, 0, inner - 1))];
            for (int i = 0; i < inner; ++i) {
                start[i * step] = static_cast<uchar>(sum / window);
                sum += line[static_cast<std::size_t>(std::min(i + radius + 1, inner - 1))];
                sum -= line[static_cast<std::size_t>(std::max(i - radius, 0))];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

} // namespace

QImage roundedShadow(QSizeF size, qreal radius, qreal blur, const QColor& color) {
    const int margin = static_cast<int>(std::ceil(blur));
    const QSize imageSize(static_cast<int>(std::ceil(size.width())) + 2 * margin,
                          static_cast<int>(std::ceil(size.height())) + 2 * margin);
    if (imageSize.isEmpty() || color.alpha() == 0)
        return {};
    QImage alpha(imageSize, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(QPointF(margin, margin), size), radius, radius);
    }
    blurAlpha(alpha, std::max(1, margin / 3));
    QImage shadow(imageSize, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.drawImage(0, 0, alpha);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), color);
    return shadow;
}

namespace {

// Along a straight edge every line of the shadow is the same, once the blur reaches no corner. So a shape
// that is long on an axis is blurred shortened to a few pixels past its corners, with the same fraction of a
// pixel, and one line in the middle stands for all that was left out. That line is copied out to a run, so
// that a long edge is drawn in a few plain copies: a scaled or tiled image would take the painter's slow
// path.
constexpr int shadowRun = 256;

struct ShadowAxis {
    qreal tileLength = 0; // the shape's length in the blurred tile
    int repeated = -1;    // the blurred tile's line that stands for the straight part, or -1 for none
    int drawn = 0;        // how many times that line is drawn
};

ShadowAxis shadowAxis(qreal length, qreal radius, int margin, int reach) {
    const qreal fraction = length - std::floor(length);
    const int straight = static_cast<int>(std::ceil(margin + radius)) + reach;
    qreal tileLength = fraction + std::ceil(2 * radius) + 2 * reach + 3;
    while (std::floor(margin + tileLength - radius) - 1 - reach < straight)
        ++tileLength;
    if (length <= tileLength)
        return {.tileLength = length};
    return {
        .tileLength = tileLength, .repeated = straight, .drawn = 1 + static_cast<int>(length - tileLength)};
}

// The blurred tile with each repeated line copied out to a run of them.
QImage widened(const QImage& tile, int repeatedX, int repeatedY) {
    const int extraX = repeatedX < 0 ? 0 : shadowRun - 1, extraY = repeatedY < 0 ? 0 : shadowRun - 1;
    QImage wide(tile.width() + extraX, tile.height() + extraY, tile.format());
    for (int y = 0; y < wide.height(); ++y) {
        const int from = repeatedY < 0 || y <= repeatedY ? y : std::max(repeatedY, y - extraY);
        const auto* source = reinterpret_cast<const QRgb*>(tile.constScanLine(from));
        auto* line = reinterpret_cast<QRgb*>(wide.scanLine(y));
        if (repeatedX < 0) {
            std::copy_n(source, tile.width(), line);
            continue;
        }
        line = std::copy_n(source, repeatedX, line);
        line = std::fill_n(line, shadowRun, source[repeatedX]);
        std::copy(source + repeatedX + 1, source + tile.width(), line);
    }
    return wide;
}

struct ShadowKey {
    qreal width, height, radius, blur;
    QRgb color;
    bool runAcross, runDown;
    bool operator==(const ShadowKey&) const = default;
};

size_t qHash(const ShadowKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.width, key.height, key.radius, key.blur, key.color, key.runAcross,
                      key.runDown);
}

// Cards of the same kind share a tile, and a resize reuses it. Painted items may paint on the render thread.
QImage cachedShadow(const ShadowAxis& across, const ShadowAxis& down, qreal radius, qreal blur,
                    const QColor& color) {
    static QMutex mutex;
    static QCache<ShadowKey, QImage> cache(8 * 1024 * 1024);
    const ShadowKey key{across.tileLength,    down.tileLength,   radius, blur, color.rgba(),
                        across.repeated >= 0, down.repeated >= 0};
    const QMutexLocker lock(&mutex);
    if (const QImage* image = cache.object(key))
        return *image;
    const QImage blurred = roundedShadow(QSizeF(across.tileLength, down.tileLength), radius, blur, color);
    auto image = std::make_unique<QImage>(blurred.isNull() || (across.repeated < 0 && down.repeated < 0)
                                              ? blurred
                                              : widened(blurred, across.repeated, down.repeated));
    const QImage result = *image;
    cache.insert(key, image.release(), std::max<qsizetype>(1, result.sizeInBytes()));
    return result;
}

} // namespace

void drawRoundedShadow(QPainter* painter, QPointF topLeft, QSizeF size, qreal radius, qreal blur,
                       const QColor& color) {
    // Between pixels the pieces would be filtered apart; the design's own shadows all sit on whole pixels.
    if (topLeft != QPointF(topLeft.toPoint())) {
        painter->drawImage(topLeft, roundedShadow(size, radius, blur, color));
        return;
    }
    const int margin = static_cast<int>(std::ceil(blur));
    const int reach = 3 * std::max(1, margin / 3);
    const ShadowAxis across = shadowAxis(size.width(), radius, margin, reach);
    const ShadowAxis down = shadowAxis(size.height(), radius, margin, reach);
    const QImage tile = cachedShadow(across, down, radius, blur, color);
    if (tile.isNull())
        return;
    // Each axis in three spans of the tile: before the run, the run, and after it.
    struct Span {
        int from, length, drawn;
    };
    const auto spans = [](const ShadowAxis& axis, int tileLength) {
        if (axis.repeated < 0)
            return std::array<Span, 3>{{{0, tileLength, tileLength}, {0, 0, 0}, {0, 0, 0}}};
        const int after = tileLength - axis.repeated - shadowRun;
        return std::array<Span, 3>{{{0, axis.repeated, axis.repeated},
                                    {axis.repeated, shadowRun, axis.drawn},
                                    {axis.repeated + shadowRun, after, after}}};
    };
    const auto columns = spans(across, tile.width());
    const auto rows = spans(down, tile.height());
    int y = static_cast<int>(topLeft.y());
    for (const Span& row : rows) {
        int x = static_cast<int>(topLeft.x());
        for (const Span& column : columns) {
            for (int dy = 0; dy < row.drawn; dy += row.length)
                for (int dx = 0; dx < column.drawn; dx += column.length)
                    painter->drawImage(QPoint(x + dx, y + dy), tile,
                                       QRect(column.from, row.from,
                                             std::min(column.length, column.drawn - dx),
                                             std::min(row.length, row.drawn - dy)));
            x += column.drawn;
        }
        y += row.drawn;
    }
}

namespace {

// One band of a glass surface, painted as the whole surface would paint it there.
class GlassSurfaceBand : public QQuickPaintedItem {
public:
    explicit GlassSurfaceBand(const GlassSurface& surface) : surface_(surface) { setAntialiasing(true); }

    void paint(QPainter* painter) override {
        painter->translate(-position());
        surface_.paintWhole(painter);
    }

private:
    const GlassSurface& surface_;
};

} // namespace

GlassSurface::GlassSurface(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (auto& band : bands_) {
        band = new GlassSurfaceBand(*this);
        // Owned as well as drawn by the surface: an item does not delete its visual children.
        band->setParent(this);
        band->setParentItem(this);
    }
    // Arranged once before the next frame, however many properties change until then.
    connect(this, &GlassSurface::changed, this, &QQuickItem::polish);
}

qreal GlassSurface::shadowMargin() const {
    return glassRecipe(dark_, level_).shadowRadius;
}

void GlassSurface::paintWhole(QPainter* painter) const {
    const GlassRecipe recipe = glassRecipe(dark_, level_);
    const qreal margin = recipe.shadowRadius;
    const QRectF shape(margin, margin, width() - 2 * margin, height() - 2 * margin);
    if (shape.width() <= 0 || shape.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    drawRoundedShadow(painter, QPointF(shape.x() - margin, shape.y() - margin + recipe.shadowOffsetY),
                      shape.size(), radius_, recipe.shadowRadius, recipe.shadow);

    QPainterPath path;
    path.addRoundedRect(shape, radius_, radius_);
    // Without a blurring material, the base is the opaque fill made slightly translucent.
    QColor base = recipe.opaqueFill;
    if (!reduceTransparency_)
        base.setAlphaF(dark_ ? 0.42f : 0.82f);
    painter->fillPath(path, base);
    painter->fillPath(path, recipe.fill);

    const QRectF inset = shape.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(recipe.line, 1));
    painter->drawRoundedRect(inset, radius_, radius_);
    QLinearGradient highlight(shape.topLeft(), shape.bottomLeft());
    highlight.setColorAt(0, recipe.specular);
    highlight.setColorAt(0.35, Qt::transparent);
    painter->setPen(QPen(QBrush(highlight), 1));
    painter->drawRoundedRect(inset, radius_, radius_);
}

// Pieces that meet between two pixels would show their seam, so a surface that has once been seen off the
// pixel grid is painted whole from then on, as it moves.
bool GlassSurface::staysWhole() {
    if (whole_ || !window())
        return whole_;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QPointF at = mapToScene(QPointF()) * ratio;
    const auto onGrid = [](qreal value) { return std::abs(value - std::round(value)) < 1e-3; };
    whole_ = !onGrid(ratio) || !onGrid(at.x()) || !onGrid(at.y());
    return whole_;
}

void GlassSurface::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        followMoves();
}

// Any move of the surface or of what holds it may take it off the grid.
void GlassSurface::followMoves() {
    for (const auto& connection : followed_)
        disconnect(connection);
    followed_.clear();
    const auto check = [this] {
        if (!whole_ && staysWhole())
            polish();
    };
    for (QQuickItem* item = this; item; item = item->parentItem()) {
        followed_.push_back(connect(item, &QQuickItem::xChanged, this, check));
        followed_.push_back(connect(item, &QQuickItem::yChanged, this, check));
    }
}

// Inside the corners, the border and the shadow's blur, every pixel of the surface is the same. That middle
// is one rectangle of a colour, and only the bands around it are painted, so that a large card does not cost
// a texture of its whole size. The bands lie on whole points, so that nothing is filtered apart.
void GlassSurface::updatePolish() {
    // An item made with its parent was parented before it could see that.
    if (followed_.empty())
        followMoves();
    const GlassRecipe recipe = glassRecipe(dark_, level_);
    const qreal margin = recipe.shadowRadius;
    const int reach = 3 * std::max(1, static_cast<int>(std::ceil(margin)) / 3);
    const qreal corner = radius_ + 2;
    const int left = static_cast<int>(std::ceil(margin + corner + reach));
    const int top = static_cast<int>(std::ceil(margin + recipe.shadowOffsetY + corner + reach));
    const int right = static_cast<int>(std::floor(width() - margin - corner - reach));
    const int bottom = static_cast<int>(std::floor(height() - margin - corner - reach));
    if (staysWhole() || right - left < 2 || bottom - top < 2) {
        middle_ = QRect();
        bands_[0]->setPosition({0, 0});
        bands_[0]->setSize(size());
        for (std::size_t index = 1; index < bands_.size(); ++index)
            bands_[index]->setSize({0, 0});
    } else {
        middle_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        const auto place = [](QQuickItem* band, QPointF at, QSizeF size) {
            band->setPosition(at);
            band->setSize(size);
        };
        place(bands_[0], {0, 0}, {width(), qreal(top)});
        place(bands_[1], {0, qreal(bottom)}, {width(), height() - bottom});
        place(bands_[2], {0, qreal(top)}, {qreal(left), qreal(bottom - top)});
        place(bands_[3], {qreal(right), qreal(top)}, {width() - right, qreal(bottom - top)});
        // The middle's colour, as the whole surface paints it there.
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::transparent);
        QPainter painter(&pixel);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(-middle_.center());
        paintWhole(&painter);
        painter.end();
        middleColor_ = pixel.pixelColor(0, 0);
    }
    for (QQuickItem* band : bands_)
        band->update();
    update();
}

void GlassSurface::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

QSGNode* GlassSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (middle_.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(middle_);
    node->setColor(middleColor_);
    return node;
}

void GlassSurface::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius))
        return;
    radius_ = radius;
    emit changed();
}
void GlassSurface::setLevel(int level) {
    if (level_ == level)
        return;
    level_ = level;
    emit changed();
}
void GlassSurface::setDark(bool dark) {
    if (dark_ == dark)
        return;
    dark_ = dark;
    emit changed();
}
void GlassSurface::setReduceTransparency(bool reduce) {
    if (reduceTransparency_ == reduce)
        return;
    reduceTransparency_ = reduce;
    emit changed();
}

AmbientGround::AmbientGround(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Every pixel is painted, so the window's own fill beneath it is left out.
    setOpaquePainting(true);
    connect(this, &AmbientGround::changed, this, [this] { update(); });
}

// The glows are hundreds of points wide, so a quarter of the pixels, smoothly scaled up, looks the same and
// spares the first frame most of the gradients and of the memory.
void AmbientGround::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    setTextureSize(
        QSize(std::max(1, qCeil(newGeometry.width() / 4)), std::max(1, qCeil(newGeometry.height() / 4))));
}

void AmbientGround::paint(QPainter* painter) {
    const QRectF area = boundingRect();
    painter->fillRect(area, dark_ ? QColor(10, 18, 16) : QColor(238, 243, 240));
    if (reduceTransparency_)
        return;
    struct Glow {
        QColor color;
        QPointF centre;
        qreal radius;
    };
    const Glow dark[] = {{rgba(180, 120, 40, 0.10), {0.16, 0.06}, 620},
                         {rgba(61, 214, 140, 0.09), {0.84, 0.10}, 560},
                         {rgba(45, 109, 184, 0.13), {0.5, 0.98}, 700}};
    const Glow light[] = {{rgba(217, 236, 226, 0.55), {0.14, 0.05}, 600},
                          {rgba(219, 230, 245, 0.55), {0.86, 0.08}, 560},
                          {rgba(242, 230, 207, 0.55), {0.5, 1.0}, 700}};
    for (const Glow& glow : dark_ ? dark : light) {
        const QPointF centre(area.width() * glow.centre.x(), area.height() * glow.centre.y());
        QRadialGradient gradient(centre, glow.radius);
        gradient.setColorAt(0, glow.color);
        QColor clear = glow.color;
        clear.setAlpha(0);
        gradient.setColorAt(1, clear);
        painter->fillRect(area, gradient);
    }
}

void AmbientGround::setDark(bool dark) {
    if (dark_ == dark)
        return;
    dark_ = dark;
    emit changed();
}
void AmbientGround::setReduceTransparency(bool reduce) {
    if (reduceTransparency_ == reduce)
        return;
    reduceTransparency_ = reduce;
    emit changed();
}

DiagonalGradient::DiagonalGradient(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &DiagonalGradient::changed, this, [this] { update(); });
}

void DiagonalGradient::paint(QPainter* painter) {
    QList<QColor> colors;
    for (const QVariant& color : colors_)
        colors.append(color.value<QColor>());
    paintDiagonalGradient(painter, boundingRect(), colors, radius_, borderColor_, borderWidth_);
}

void paintDiagonalGradient(QPainter* painter, const QRectF& area, const QList<QColor>& colors, qreal radius,
                           const QColor& borderColor, qreal borderWidth) {
    if (area.isEmpty() || colors.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    const qsizetype last = colors.size() - 1;
    for (qsizetype index = 0; index <= last; ++index)
        gradient.setColorAt(last == 0 ? 0 : static_cast<qreal>(index) / static_cast<qreal>(last),
                            colors[index]);
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    painter->fillPath(path, gradient);
    if (borderWidth > 0 && borderColor.alpha() > 0) {
        // Centred on the edge, so the outer half falls outside the item and is lost; the inner half shows.
        painter->setPen(QPen(borderColor, borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(
            area.adjusted(borderWidth / 4, borderWidth / 4, -borderWidth / 4, -borderWidth / 4), radius,
            radius);
    }
    painter->restore();
}

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &SoftShadow::changed, this, [this] { update(); });
}

// The item covers the shape; the shadow is painted into a child-free margin, so the item is grown by the blur
// on each side in QML.
void SoftShadow::paint(QPainter* painter) {
    const QSizeF shape(width() - 2 * blur_, height() - 2 * blur_);
    if (shape.isEmpty())
        return;
    drawRoundedShadow(painter, QPointF(0, offsetY_), shape, radius_, blur_, color_);
}

} // namespace korvane
