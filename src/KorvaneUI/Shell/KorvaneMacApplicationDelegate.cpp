#include "KorvaneUI/Shell/KorvaneMacApplicationDelegate.h"

#include "Desktop/AccessibilityAnnouncer.h"
#include "Desktop/TrayIcon.h"
#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "KorvaneUI/Copy/KorvaneDownloadAttribution.h"
#include "KorvaneUI/Copy/KorvaneLaunchLanguageHint.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/Shell/ApplicationIcon.h"
#include "KorvaneUI/Shell/ApplicationTermination.h"
#include "KorvaneUI/Shell/DashboardLifecycle.h"
#include "KorvaneUI/Shell/KorvaneLaunchScanProbe.h"
#include "KorvaneUI/Shell/MenuBarStatusItem.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlIncubationController>
#include <QScreen>
#include <QTimer>

namespace korvane {
namespace {

const QUrl dashboardWindowURL(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml"));

DashboardDesktop desktopSpeakingThrough(AccessibilityAnnouncer& announcer) {
    DashboardDesktop desktop = DashboardDesktop::live();
    desktop.announce = [&announcer](const QString& text) { announcer.announce(text); };
    return desktop;
}

bool isWaylandPlatform() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

KorvaneMacApplicationDelegate::KorvaneMacApplicationDelegate(MacCleanerDashboardDependencies dependencies,
                                                             MacDistributionRuntime distribution,
                                                             QObject* parent)
    : QObject(parent), dependencies_(std::move(dependencies)), theme_(std::make_unique<KorvaneTheme>()),
      copy_(std::make_unique<CopyContext>()), announcer_(std::make_unique<AccessibilityAnnouncer>()),
      presenter_(std::make_unique<DashboardPresenter>(dependencies_, *theme_, *copy_, std::move(distribution),
                                                      desktopSpeakingThrough(*announcer_))),
      lifecycle_(std::make_unique<DashboardLifecycle>(*presenter_, *announcer_)),
      termination_(std::make_unique<ApplicationTermination>(*dependencies_.cleanerViewModel,
                                                            dependencies_.insightsViewModel.get(),
                                                            [] { QCoreApplication::quit(); })) {
    // The window's first texts are asked for while it is made.
    readCatalogsAhead(presenter_->appLanguage());
    // Nothing can be started once the user has asked to leave; the program ends when the run is recorded.
    connect(termination_.get(), &ApplicationTermination::quitRequested, this, [this] {
        if (window_)
            window_->hide();
        if (statusItem_)
            statusItem_->closeStatusPopover();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            lifecycle_->applicationBecameActive();
    });
}

KorvaneMacApplicationDelegate::~KorvaneMacApplicationDelegate() {
    statusItem_.reset();
    // A window that is being destroyed is no longer a QQuickWindow, so it is let go of first.
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    // The window's bindings read the presenter, so the window goes first.
    if (engine_)
        finishObjectCreation(*engine_);
    root_.reset();
    engine_.reset();
}

void KorvaneMacApplicationDelegate::finishObjectCreation(QQmlEngine& engine) {
    QQmlIncubationController* controller = engine.incubationController();
    if (!controller)
        return;
    // A page is made in a few milliseconds; a bound keeps a page that never completes from holding up the
    // quit.
    const QDeadlineTimer deadline(2000);
    while (controller->incubatingObjectCount() > 0 && !deadline.hasExpired())
        controller->incubateFor(20);
}

// A plain engine: the application engine's file selector would look for a variant of every file and of
// every address that the window's items resolve, which costs the first frame some milliseconds, and this
// program has no variants.
std::unique_ptr<QQmlEngine> KorvaneMacApplicationDelegate::prepareDashboardEngine() {
    auto engine = std::make_unique<QQmlEngine>();
    // Where the modules of this program lie; later Qt versions look there by themselves.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    // The window's load later takes up what this has read by then.
    new QQmlComponent(engine.get(), dashboardWindowURL, QQmlComponent::Asynchronous, engine.get());
    return engine;
}

void KorvaneMacApplicationDelegate::useDashboardEngine(std::unique_ptr<QQmlEngine> engine) {
    if (!window_)
        engine_ = std::move(engine);
}

void KorvaneMacApplicationDelegate::applicationDidFinishLaunching() {
    seedLanguageFromDownloadHint();
    lifecycle_->prepareLaunch();
    QTimer::singleShot(0, this, [this] {
        showDashboardWindow(KorvaneDashboardLaunchDestination::dashboard);
        // The tray waits until the window's first frame is out, which it would only delay; a window that is
        // never drawn does not keep it away for long.
        if (window_)
            connect(window_, &QQuickWindow::frameSwapped, this,
                    &KorvaneMacApplicationDelegate::installMenuBarStatusItem,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        QTimer::singleShot(window_ ? 2000 : 0, this,
                           &KorvaneMacApplicationDelegate::installMenuBarStatusItem);
    });
    runLaunchScanProbeIfRequested();
}

void KorvaneMacApplicationDelegate::installMenuBarStatusItem() {
    if (statusItem_)
        return;
    // The tray shows the program's icon, which also waits for the first frame.
    installApplicationIcon();
    statusItem_ = std::make_unique<MenuBarStatusItem>(
        dependencies_.fileManager, *dependencies_.defaults, *copy_,
        [this](KorvaneDashboardLaunchDestination destination) {
            if (!termination_->isQuitting())
                showDashboardWindow(destination);
        },
        [this] { termination_->requestQuit(); });
}

void KorvaneMacApplicationDelegate::seedLanguageFromDownloadHint() {
    const FileURL executable(QCoreApplication::applicationFilePath().toStdString());
    // This build names no language of its own, so without a hint the desktop's languages decide.
    if (KorvaneLaunchLanguageHint::seedIfNeeded(*dependencies_.defaults, "",
                                                KorvaneDownloadAttribution::downloadURLs(executable)))
        presenter_->reloadSettings();
}

void KorvaneMacApplicationDelegate::applicationShouldHandleReopen(const QByteArray& activationToken) {
    if (termination_->isQuitting())
        return;
    // Another launch only brings the window back as it is: switching it to Home would take away a result
    // page and its Undo, or a cleanup's progress.
    if (window_)
        raiseDashboardWindow(activationToken);
    else
        showDashboardWindow(KorvaneDashboardLaunchDestination::dashboard, activationToken);
    if (!window_ || !isWaylandPlatform())
        return;
    // A Wayland compositor without the activation protocol, or one that refused it, leaves a window that is
    // minimised or behind others where it is, and no program can unminimise its own window. A window shown
    // anew is put in front of the others by every compositor.
    QTimer::singleShot(1000, window_, [this, window = window_] {
        if (!window || termination_->isQuitting() || !window->isVisible() || window->isActive())
            return;
        window->hide();
        window->show();
        window->requestActivate();
    });
}

void KorvaneMacApplicationDelegate::showDashboardWindow(KorvaneDashboardLaunchDestination destination,
                                                        const QByteArray& activationToken) {
    // The section is set before the window exists, so that a new window opens on it.
    dependencies_.coordinator->open(destination);
    if (!window_)
        makeDashboardWindow();
    raiseDashboardWindow(activationToken);
}

void KorvaneMacApplicationDelegate::raiseDashboardWindow(const QByteArray& activationToken) {
    if (!window_)
        return;
    if (window_->windowStates() & Qt::WindowMinimized)
        window_->showNormal();
    window_->show();
    // A platform without a window stack has nothing to raise, and says so on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window_->raise();
    // Qt's Wayland client hands the compositor the token that it finds here when asked to activate.
    if (isWaylandPlatform() && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window_->requestActivate();
    // A token serves once, and the programs that this one starts must not inherit it.
    if (isWaylandPlatform())
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

void KorvaneMacApplicationDelegate::makeDashboardWindow() {
    if (!engine_)
        engine_ = prepareDashboardEngine();
    // Qt's text items measure the default font besides their own: the most common of theirs costs no font
    // of its own.
    QFont common(theme_->fontFamily());
    common.setPixelSize(theme_->fontSize(13));
    QGuiApplication::setFont(common);
    // Takes up what the engine's thread has read of the window's files, and waits for the rest.
    QQmlComponent component(engine_.get(), dashboardWindowURL);
    root_.reset(component.createWithInitialProperties(
        {{QStringLiteral("presenter"), QVariant::fromValue(presenter_.get())}}));
    for (const QQmlError& error : component.errors())
        qWarning().noquote() << error.toString();
    window_ = qobject_cast<QQuickWindow*>(root_.get());
    if (!window_)
        return;
    window_->setObjectName(dashboardWindowID);
    if (const QScreen* screen = window_->screen()) {
        // Centred, but never with its title bar off a screen that is smaller than the window.
        const QRect area = screen->availableGeometry();
        window_->setPosition(std::max(area.left(), area.center().x() - window_->width() / 2),
                             std::max(area.top(), area.center().y() - window_->height() / 2));
    }
    announcer_->setWindow(window_);
    window_->installEventFilter(this);
    connect(window_, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            lifecycle_->runAppearTask();
    });
}

bool KorvaneMacApplicationDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    // The tray is the way back to a closed window; without one, closing the window quits.
    if (event->type() == QEvent::Close && !(statusItem_ && TrayIcon::isAvailable()))
        termination_->requestQuit();
    // Seen before any page, so that no control can keep the shortcut for itself.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Q && key->modifiers() == Qt::ControlModifier) {
            termination_->requestQuit();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KorvaneMacApplicationDelegate::runLaunchScanProbeIfRequested() {
    const auto configuration = KorvaneLaunchScanProbe::configuration(
        KorvaneLaunchScanProbe::processEnvironment(), *dependencies_.fileManager);
    if (!configuration)
        return;
    KorvaneLaunchScanProbe::run(*dependencies_.cleanerViewModel, *configuration, this);
}

} // namespace korvane
