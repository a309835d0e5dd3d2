#pragma once

#include <QIcon>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace korvane {

/// The program's icon as the desktop's icon theme provides it, stretched to the item; where the theme has
/// none, the program's own drawing of it: a gradient tile with a white plus. Whether the theme has one is
/// looked up once per process.
class BrandIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BrandIcon(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

private:
    /// Null when the theme has none.
    static const QIcon& icon();
};

} // namespace korvane
