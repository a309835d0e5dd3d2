#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSystemTrayIcon>

#include <memory>
#include <optional>

namespace korvane {

/// The program's icon in the desktop's tray. A click asks for the popover; the menu offers the popover, the
/// dashboard and Quit as well, since some trays deliver no click.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);
    ~TrayIcon() override;

    /// Whether a tray is there now; one may start or stop while the program runs.
    static bool isAvailable();

    void setTexts(const QString& tooltip, const QString& popover, const QString& dashboard,
                  const QString& quit);
    void show();
    /// The icon's place on the screen, when the tray tells it.
    std::optional<QRect> geometry() const;

signals:
    void popoverRequested();
    void dashboardRequested();
    void quitRequested();

private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QAction* popoverAction_ = nullptr;
    QAction* dashboardAction_ = nullptr;
    QAction* quitAction_ = nullptr;
};

/// Where a popover of `size` goes: beside the tray icon when its place is known, else at the pointer; always
/// inside the screen's free area.
QPoint popoverPosition(std::optional<QRect> anchor, QPoint pointer, QSize size, QRect screenArea);

} // namespace korvane
