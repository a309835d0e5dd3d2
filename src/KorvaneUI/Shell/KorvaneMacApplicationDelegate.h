#pragma once

#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"
#include "KorvaneUI/Views/Frame/MacCleanerDashboardDependencies.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlApplicationEngine;
#include <QQuickWindow>

namespace korvane {

class CopyContext;
class DashboardPresenter;
class KorvaneTheme;

/// Owns the composed objects for the life of the process, and the one dashboard window.
class KorvaneMacApplicationDelegate : public QObject {
    Q_OBJECT

public:
    explicit KorvaneMacApplicationDelegate(MacCleanerDashboardDependencies dependencies,
                                           QObject* parent = nullptr);
    ~KorvaneMacApplicationDelegate() override;

    const MacCleanerDashboardDependencies& dependencies() const { return dependencies_; }
    DashboardPresenter& presenter() const { return *presenter_; }

    /// Everything that follows a finished launch; the window comes one turn of the event loop later.
    void applicationDidFinishLaunching();
    /// Finds or makes the window, raises it, and opens the destination's section.
    void showDashboardWindow(KorvaneDashboardLaunchDestination destination);
    QQuickWindow* dashboardWindow() const { return window_; }

private:
    MacCleanerDashboardDependencies dependencies_;
    std::unique_ptr<KorvaneTheme> theme_;
    std::unique_ptr<CopyContext> copy_;
    std::unique_ptr<DashboardPresenter> presenter_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QPointer<QQuickWindow> window_;
};

} // namespace korvane
