#include "Desktop/TrayIcon.h"

#include <QGuiApplication>

#include <algorithm>

namespace korvane {

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), icon_(std::make_unique<QSystemTrayIcon>(icon)) {
    popoverAction_ = menu_->addAction(QString());
    dashboardAction_ = menu_->addAction(QString());
    menu_->addSeparator();
    quitAction_ = menu_->addAction(QString());
    connect(popoverAction_, &QAction::triggered, this, &TrayIcon::popoverRequested);
    connect(dashboardAction_, &QAction::triggered, this, &TrayIcon::dashboardRequested);
    connect(quitAction_, &QAction::triggered, this, &TrayIcon::quitRequested);
    icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit popoverRequested();
    });
}

TrayIcon::~TrayIcon() {
    icon_->hide();
}

bool TrayIcon::isAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setTexts(const QString& tooltip, const QString& popover, const QString& dashboard,
                        const QString& quit) {
    icon_->setToolTip(tooltip);
    popoverAction_->setText(popover);
    dashboardAction_->setText(dashboard);
    quitAction_->setText(quit);
}

void TrayIcon::show() {
    // Away from X11, Qt chose its tray when the icon was made: when that found no StatusNotifier host, all
    // that is left is its X11 tray, which cannot work there and only says so on the terminal.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb")) && !isAvailable())
        return;
    icon_->show();
}

std::optional<QRect> TrayIcon::geometry() const {
    const QRect rect = icon_->geometry();
    if (!rect.isValid() || rect.isEmpty())
        return std::nullopt;
    return rect;
}

QPoint popoverPosition(std::optional<QRect> anchor, QPoint pointer, QSize size, QRect screenArea) {
    QPoint position;
    if (anchor) {
        // Below an icon in a top panel, above one in a bottom panel, centred on it.
        const bool below = anchor->center().y() < screenArea.center().y();
        position = QPoint(anchor->center().x() - size.width() / 2,
                          below ? anchor->bottom() + 4 : anchor->top() - size.height() - 4);
    } else {
        position = QPoint(pointer.x() - size.width() / 2, pointer.y() + 8);
        if (position.y() + size.height() > screenArea.bottom())
            position.setY(pointer.y() - size.height() - 8);
    }
    const int right = std::max(screenArea.left(), screenArea.right() - size.width() + 1);
    const int bottom = std::max(screenArea.top(), screenArea.bottom() - size.height() + 1);
    return {std::clamp(position.x(), screenArea.left(), right),
            std::clamp(position.y(), screenArea.top(), bottom)};
}

} // namespace korvane
