#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <future>
#include <memory>

class QSvgRenderer;

namespace korvane {

/// Draws a symbol, by its name in `resources/symbols.txt`, in one colour:
/// `image://symbol/<name>?color=<#rrggbb>`.
class SymbolImageProvider : public QQuickImageProvider {
public:
    SymbolImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// The embedded file of a symbol name; empty when the table has none.
    static QString fileOf(const QString& name);
    /// The symbol's drawing in one colour; empty, with a warning, for a name the table lacks.
    static QByteArray svgOf(const QString& name, const QColor& color);
};

/// Draws a symbol of the table straight from its drawing, so that it is sharp at any size and holds no image.
class SymbolGlyph : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    explicit SymbolGlyph(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

protected:
    void componentComplete() override;

private:
    // The drawing is read on another thread from the moment the symbol is known, while the rest of its
    // window is made, and painted from there.
    void readDrawing();

    QString name_;
    QColor color_ = Qt::black;
    std::shared_future<std::shared_ptr<QSvgRenderer>> drawing_;
};

} // namespace korvane
