#pragma once

#include <QQuickImageProvider>

namespace korvane {

/// Draws a symbol, by its name in `resources/symbols.txt`, in one colour:
/// `image://symbol/<name>?color=<#rrggbb>`.
class SymbolImageProvider : public QQuickImageProvider {
public:
    SymbolImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// The embedded file of a symbol name; empty when the table has none.
    static QString fileOf(const QString& name);
};

} // namespace korvane
