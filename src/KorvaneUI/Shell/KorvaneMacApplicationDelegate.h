#pragma once

#include "KorvaneUI/State/Access/MacDistributionRuntime.h"
#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"
#include "KorvaneUI/Views/Frame/MacCleanerDashboardDependencies.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlEngine;

namespace korvane {

class AccessibilityAnnouncer;
class ApplicationTermination;
class CopyContext;
class DashboardLifecycle;
class DashboardPresenter;
class KorvaneTheme;
class MenuBarStatusItem;

/// Owns the composed objects for the life of the process, the one dashboard window, and the way out.
class KorvaneMacApplicationDelegate : public QObject {
    Q_OBJECT

public:
    inline static const QString dashboardWindowID = QStringLiteral("korvane-dashboard");

    explicit KorvaneMacApplicationDelegate(MacCleanerDashboardDependencies dependencies,
                                           MacDistributionRuntime distribution = {},
                                           QObject* parent = nullptr);
    ~KorvaneMacApplicationDelegate() override;

    const MacCleanerDashboardDependencies& dependencies() const { return dependencies_; }
    DashboardPresenter& presenter() const { return *presenter_; }
    ApplicationTermination& termination() const { return *termination_; }

    /// Makes the dashboard window's engine and starts reading the window's files on the engine's own thread,
    /// so that they are read while the rest of the program starts. Needs the application object.
    static std::unique_ptr<QQmlEngine> prepareDashboardEngine();
    /// Makes every object that the engine is still making in the background, such as a page that a hidden
    /// window never drew, so that the engine is not destroyed with objects half made.
    static void finishObjectCreation(QQmlEngine& engine);
    /// Takes over an engine from `prepareDashboardEngine` for the window, before the window is made.
    void useDashboardEngine(std::unique_ptr<QQmlEngine> engine);

    /// Everything that follows a finished launch; the window comes one turn of the event loop later.
    void applicationDidFinishLaunching();
    /// Another launch, or the desktop, asked for the program: the window comes to the front, on the section
    /// that it shows. On Wayland `activationToken` is the one that the desktop gave that launch, which lets
    /// the compositor hand over the focus.
    void applicationShouldHandleReopen(const QByteArray& activationToken = {});
    /// Finds or makes the window, raises it, and opens the destination's section.
    void showDashboardWindow(KorvaneDashboardLaunchDestination destination,
                             const QByteArray& activationToken = {});
    QQuickWindow* dashboardWindow() const { return window_; }
    void runLaunchScanProbeIfRequested();
    /// The tray icon with its status model and popover; once, at launch.
    void installMenuBarStatusItem();
    MenuBarStatusItem* menuBarStatusItem() const { return statusItem_.get(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void seedLanguageFromDownloadHint();
    void makeDashboardWindow();
    /// Shows, unminimises and raises the window, on whatever section it shows.
    void raiseDashboardWindow(const QByteArray& activationToken);

    MacCleanerDashboardDependencies dependencies_;
    std::unique_ptr<KorvaneTheme> theme_;
    std::unique_ptr<CopyContext> copy_;
    std::unique_ptr<AccessibilityAnnouncer> announcer_;
    std::unique_ptr<DashboardPresenter> presenter_;
    std::unique_ptr<DashboardLifecycle> lifecycle_;
    std::unique_ptr<ApplicationTermination> termination_;
    std::unique_ptr<QQmlEngine> engine_;
    /// What the window's file made, which goes before its engine.
    std::unique_ptr<QObject> root_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<MenuBarStatusItem> statusItem_;
};

} // namespace korvane
