#include "KorvaneUI/Design/SymbolImageProvider.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QUrlQuery>

namespace korvane {
namespace {

// Each line of the table: the symbol's name, a blank, the icon file's name without ".svg".
QHash<QString, QString> loadTable() {
    QHash<QString, QString> table;
    QFile file(QStringLiteral(":/symbols/symbols.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            table.insert(parts[0], parts[1]);
    }
    return table;
}

} // namespace

SymbolImageProvider::SymbolImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString SymbolImageProvider::fileOf(const QString& name) {
    static const QHash<QString, QString> table = loadTable();
    const auto found = table.constFind(name);
    return found == table.constEnd() ? QString() : QStringLiteral(":/symbols/%1.svg").arg(*found);
}

QByteArray SymbolImageProvider::svgOf(const QString& name, const QColor& color) {
    QFile file(fileOf(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The symbol table has no symbol named %s", qUtf8Printable(name));
        return {};
    }
    QByteArray svg = file.readAll();
    svg.replace("currentColor",
                (color.isValid() ? color : QColor(Qt::black)).name(QColor::HexRgb).toLatin1());
    return svg;
}

SymbolGlyph::SymbolGlyph(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &SymbolGlyph::changed, this, [this] {
        if (isComponentComplete())
            readDrawing();
        update();
    });
}

void SymbolGlyph::componentComplete() {
    QQuickPaintedItem::componentComplete();
    readDrawing();
}

void SymbolGlyph::readDrawing() {
    drawing_ = {};
    if (name_.isEmpty() || color_.alpha() == 0)
        return;
    auto promise = std::make_shared<std::promise<std::shared_ptr<QSvgRenderer>>>();
    drawing_ = promise->get_future().share();
    QThreadPool::globalInstance()->start([promise, name = name_, color = color_, home = thread()] {
        auto renderer = std::make_shared<QSvgRenderer>(SymbolImageProvider::svgOf(name, color));
        // A still drawing starts no timer: it is only painted and let go on the item's thread.
        renderer->moveToThread(home);
        promise->set_value(std::move(renderer));
    });
}

void SymbolGlyph::paint(QPainter* painter) {
    if (!drawing_.valid())
        return;
    QSvgRenderer& renderer = *drawing_.get();
    if (!renderer.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(color_.alphaF());
    // Square icons, drawn centred in whatever box the item has.
    const qreal side = std::min(width(), height());
    renderer.render(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype query = id.indexOf(u'?');
    const QString name = id.left(query);
    const QColor color(query < 0 ? QString()
                                 : QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("color")));

    QFile file(fileOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace("currentColor",
                (color.isValid() ? color : QColor(Qt::black)).name(QColor::HexRgb).toLatin1());

    QSvgRenderer renderer(svg);
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(32, 32);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (size)
        *size = target;
    // The image is kept in the engine's cache for as long as the program runs; its copy carries no paint
    // engine along.
    return image.copy();
}

} // namespace korvane
