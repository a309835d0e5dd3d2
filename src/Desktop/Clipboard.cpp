#include "Desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvane {

void copyTextToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace korvane
