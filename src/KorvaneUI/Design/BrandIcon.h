#pragma once

#include <QIcon>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace korvane {

/// The program's icon as the desktop's icon theme provides it, stretched to the item. Whether there is one is
/// looked up once per process.
class BrandIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    explicit BrandIcon(QQuickItem* parent = nullptr);

    static bool available() { return !icon().isNull(); }
    void paint(QPainter* painter) override;

private:
    /// Null when the theme has none.
    static const QIcon& icon();
};

} // namespace korvane
