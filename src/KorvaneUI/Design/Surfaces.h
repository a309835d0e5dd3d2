#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <vector>

namespace korvane {

/// The glass behind a card: base, tint, border, top highlight and a soft shadow, painted once for each size
/// and scheme, so that the software renderer draws it too.
class GlassSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius MEMBER radius_ WRITE setRadius NOTIFY changed)
    Q_PROPERTY(int level MEMBER level_ WRITE setLevel NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER dark_ WRITE setDark NOTIFY changed)
    Q_PROPERTY(bool reduceTransparency MEMBER reduceTransparency_ WRITE setReduceTransparency NOTIFY changed)
    /// How far the shadow reaches beyond the item on each side; the content is laid out inside it.
    Q_PROPERTY(qreal shadowMargin READ shadowMargin NOTIFY changed)

public:
    explicit GlassSurface(QQuickItem* parent = nullptr);

    /// The whole surface as one picture of the item's size.
    void paintWhole(QPainter* painter) const;
    qreal shadowMargin() const;

    void setRadius(qreal radius);
    void setLevel(int level);
    void setDark(bool dark);
    void setReduceTransparency(bool reduce);

signals:
    void changed();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool staysWhole();
    void followMoves();

    qreal radius_ = 14;
    int level_ = 1;
    bool dark_ = false;
    bool reduceTransparency_ = false;
    // Above, below, before and after the middle, or the whole item in the first when there is no middle.
    std::array<QQuickPaintedItem*, 4> bands_{};
    QRect middle_;
    QColor middleColor_;
    bool whole_ = false;
    std::vector<QMetaObject::Connection> followed_;
};

/// The window's ground: a base colour under three wide radial glows, painted at a quarter of its size.
class AmbientGround : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark MEMBER dark_ WRITE setDark NOTIFY changed)
    Q_PROPERTY(bool reduceTransparency MEMBER reduceTransparency_ WRITE setReduceTransparency NOTIFY changed)

public:
    explicit AmbientGround(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void setDark(bool dark);
    void setReduceTransparency(bool reduce);

signals:
    void changed();

private:
    bool dark_ = false;
    bool reduceTransparency_ = false;
};

/// A blurred rounded rectangle under a shape, drawn outside the item by `blur` and moved by `offsetY`.
class SoftShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(qreal blur MEMBER blur_ NOTIFY changed)
    Q_PROPERTY(qreal offsetY MEMBER offsetY_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    qreal radius_ = 14;
    qreal blur_ = 14;
    qreal offsetY_ = 8;
    QColor color_ = Qt::transparent;
};

/// A rounded rectangle filled with a gradient from its top-leading to its bottom-trailing corner, through
/// evenly spaced `colors`, with an optional outline centred on its edge.
class DiagonalGradient : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors MEMBER colors_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY changed)

public:
    explicit DiagonalGradient(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QVariantList colors_;
    qreal radius_ = 0;
    QColor borderColor_ = Qt::transparent;
    qreal borderWidth_ = 0;
};

/// A colour of 8-bit channels at an opacity from 0 to 1.
QColor rgba(int red, int green, int blue, qreal opacity);

/// What `DiagonalGradient` paints, over `area`.
void paintDiagonalGradient(QPainter* painter, const QRectF& area, const QList<QColor>& colors, qreal radius,
                           const QColor& borderColor = Qt::transparent, qreal borderWidth = 0);

/// The shadow of a rounded rectangle of `size`, `blur` wide, as an image `2 * blur` larger on each axis.
QImage roundedShadow(QSizeF size, qreal radius, qreal blur, const QColor& color);

/// Paints what `roundedShadow` makes at `topLeft`, without blurring more than a small tile of it.
void drawRoundedShadow(QPainter* painter, QPointF topLeft, QSizeF size, qreal radius, qreal blur,
                       const QColor& color);

} // namespace korvane
