#include "KorvaneUI/Shell/KorvaneMacApplicationDelegate.h"

#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

namespace korvane {

KorvaneMacApplicationDelegate::KorvaneMacApplicationDelegate(MacCleanerDashboardDependencies dependencies,
                                                             QObject* parent)
    : QObject(parent), dependencies_(std::move(dependencies)), theme_(std::make_unique<KorvaneTheme>()),
      copy_(std::make_unique<CopyContext>()),
      presenter_(std::make_unique<DashboardPresenter>(dependencies_, *theme_, *copy_)) {}

KorvaneMacApplicationDelegate::~KorvaneMacApplicationDelegate() {
    // The window's bindings read the presenter, so the window goes first.
    engine_.reset();
}

void KorvaneMacApplicationDelegate::applicationDidFinishLaunching() {
    presenter_->normalizeScanModeIfNeeded();
    QTimer::singleShot(0, this,
                       [this] { showDashboardWindow(KorvaneDashboardLaunchDestination::dashboard); });
}

void KorvaneMacApplicationDelegate::showDashboardWindow(KorvaneDashboardLaunchDestination destination) {
    dependencies_.coordinator->open(destination);
    if (!window_) {
        engine_ = std::make_unique<QQmlApplicationEngine>();
        // Where the modules of this program lie; later Qt versions look there by themselves.
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine_->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
        engine_->setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(presenter_.get())}});
        engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Views/DashboardWindow.qml")));
        if (engine_->rootObjects().isEmpty())
            return;
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    }
    if (!window_)
        return;
    window_->show();
    window_->raise();
    window_->requestActivate();
}

} // namespace korvane
