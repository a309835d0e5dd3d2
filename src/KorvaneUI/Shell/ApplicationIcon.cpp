#include "KorvaneUI/Shell/ApplicationIcon.h"

#include <QGuiApplication>
#include <QIcon>

#include <utility>

namespace korvane {

void installApplicationIcon() {
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("korvane"), QIcon(QStringLiteral(":/icons/korvane.svg"))));
}

} // namespace korvane
