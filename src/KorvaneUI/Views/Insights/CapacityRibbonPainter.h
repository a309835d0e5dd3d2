#pragma once

#include "KorvaneUI/State/Insights/StorageCapacityRibbon.h"

#include <QLineF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvane {

/// The hatch that marks the reviewable part: lines rising at 45 degrees, `spacing` apart, that cover the
/// whole rectangle from its top-left corner.
std::vector<QLineF> hatchLines(QSizeF size, double spacing);

/// The capacity ribbon, drawn as one bar. It builds its ribbon from the plain figures it is given.
class CapacityRibbonPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double totalBytes MEMBER totalBytes_ NOTIFY figuresChanged)
    Q_PROPERTY(double freeBytes MEMBER freeBytes_ NOTIFY figuresChanged)
    // Numbers, as QML has them; a volume is far smaller than 2^53 bytes.
    /// Below 0 when the volume tells no such figure, as on Linux.
    Q_PROPERTY(double immediatelyFreeBytes MEMBER immediatelyFreeBytes_ NOTIFY figuresChanged)
    Q_PROPERTY(double reviewableBytes MEMBER reviewableBytes_ NOTIFY figuresChanged)
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY appearanceChanged)

public:
    explicit CapacityRibbonPainter(QQuickItem* parent = nullptr);

    StorageCapacityRibbon ribbon() const;
    void paint(QPainter* painter) override;

signals:
    void figuresChanged();
    void appearanceChanged();

private:
    double totalBytes_ = 0;
    double freeBytes_ = 0;
    double immediatelyFreeBytes_ = -1;
    double reviewableBytes_ = 0;
    bool dark_ = false;
};

/// The colour of one kind of segment, for the ribbon's legend.
class CapacityRibbonSwatchPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    /// "used", "reviewable", "purgeable" or "free".
    Q_PROPERTY(QString kind MEMBER kind_ NOTIFY appearanceChanged)
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY appearanceChanged)

public:
    explicit CapacityRibbonSwatchPainter(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    QString kind_ = QStringLiteral("used");
    bool dark_ = false;
};

} // namespace korvane
