#pragma once

#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace korvane {

class CopyContext;
class FileManager;
class KorvaneMenuBarStatusModel;
class KorvaneMenuBarStatusPresenter;
class TrayIcon;
class UserDefaults;

/// The tray icon, its status model and its popover. The popover's window is made on the first click, so
/// that a program that stays in the tray never compiles it.
class MenuBarStatusItem : public QObject {
    Q_OBJECT

public:
    using OpenDashboard = std::function<void(KorvaneDashboardLaunchDestination)>;

    MenuBarStatusItem(const std::shared_ptr<const FileManager>& fileManager, UserDefaults& defaults,
                      CopyContext& copy, OpenDashboard openDashboard, std::function<void()> quit,
                      QObject* parent = nullptr);
    ~MenuBarStatusItem() override;

    KorvaneMenuBarStatusModel& model() const { return *model_; }
    KorvaneMenuBarStatusPresenter& presenter() const { return *presenter_; }
    QQuickWindow* popover() const { return popover_; }

    void toggleStatusPopover();
    void showStatusPopover();
    void closeStatusPopover();

private:
    void makePopover();
    void updateTexts();

    std::unique_ptr<KorvaneMenuBarStatusModel> model_;
    std::unique_ptr<KorvaneMenuBarStatusPresenter> presenter_;
    std::unique_ptr<TrayIcon> trayIcon_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QPointer<QQuickWindow> popover_;
    CopyContext& copy_;
    QElapsedTimer sinceHidden_;
};

} // namespace korvane
