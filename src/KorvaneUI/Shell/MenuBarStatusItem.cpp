#include "KorvaneUI/Shell/MenuBarStatusItem.h"

#include "Desktop/TrayIcon.h"
#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatusModel.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Tray/KorvaneMenuBarStatusPresenter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QScreen>

namespace korvane {
namespace {

const QUrl popoverURL(QStringLiteral("qrc:/qt/qml/Korvane/Views/KorvaneMenuBarStatusView.qml"));

} // namespace

MenuBarStatusItem::MenuBarStatusItem(const std::shared_ptr<const FileManager>& fileManager,
                                     UserDefaults& defaults, CopyContext& copy, OpenDashboard openDashboard,
                                     std::function<void()> quit, QObject* parent)
    : QObject(parent), copy_(copy) {
    // The first status is read at once, so that the popover never opens empty.
    auto first = KorvaneMenuBarStatusSnapshot::capture(*fileManager);
    model_ = std::make_unique<KorvaneMenuBarStatusModel>(
        std::move(first), [fileManager] { return KorvaneMenuBarStatusSnapshot::capture(*fileManager); },
        makeReminderScheduler(), defaults, [&copy] { return copy.language(); });
    presenter_ = std::make_unique<KorvaneMenuBarStatusPresenter>(
        *model_,
        [this, openDashboard = std::move(openDashboard)](KorvaneDashboardLaunchDestination destination) {
            closeStatusPopover();
            openDashboard(destination);
        },
        std::move(quit));

    trayIcon_ = std::make_unique<TrayIcon>(QGuiApplication::windowIcon());
    connect(trayIcon_.get(), &TrayIcon::popoverRequested, this, &MenuBarStatusItem::toggleStatusPopover);
    connect(trayIcon_.get(), &TrayIcon::dashboardRequested, presenter_.get(),
            [this] { presenter_->openDashboard(QStringLiteral("dashboard")); });
    connect(trayIcon_.get(), &TrayIcon::quitRequested, presenter_.get(),
            &KorvaneMenuBarStatusPresenter::quit);
    connect(&copy_, &CopyContext::changed, this, &MenuBarStatusItem::updateTexts);
    updateTexts();
    trayIcon_->show();
}

MenuBarStatusItem::~MenuBarStatusItem() {
    // The popover's bindings read the presenter, so the window goes first.
    engine_.reset();
}

void MenuBarStatusItem::updateTexts() {
    const KorvaneCopy copy = copy_.current();
    trayIcon_->setTexts(QStringLiteral("Korvane"),
                        copy.text(QStringLiteral("상태 보기"), QStringLiteral("Show Status")),
                        copy.text(QStringLiteral("대시보드 열기"), QStringLiteral("Open Dashboard")),
                        copy.text(QStringLiteral("종료"), QStringLiteral("Quit")));
}

void MenuBarStatusItem::makePopover() {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    engine_->setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(presenter_.get())}});
    engine_->load(popoverURL);
    if (!engine_->rootObjects().isEmpty())
        popover_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!popover_)
        return;
    popover_->setObjectName(QStringLiteral("korvane-status-popover"));
    connect(popover_, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            sinceHidden_.start();
    });
}

void MenuBarStatusItem::toggleStatusPopover() {
    if (popover_ && popover_->isVisible()) {
        closeStatusPopover();
        return;
    }
    // A click on the icon first takes the focus from the popover, which closes it; that click closes.
    if (sinceHidden_.isValid() && sinceHidden_.elapsed() < 400)
        return;
    showStatusPopover();
}

void MenuBarStatusItem::showStatusPopover() {
    if (!popover_)
        makePopover();
    if (!popover_)
        return;
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        popover_->setPosition(
            popoverPosition(trayIcon_->geometry(), pointer, popover_->size(), screen->availableGeometry()));
    popover_->show();
    popover_->raise();
    popover_->requestActivate();
}

void MenuBarStatusItem::closeStatusPopover() {
    if (popover_)
        popover_->hide();
    // Closed on purpose, not by a click elsewhere: the next click opens it again.
    sinceHidden_.invalidate();
}

} // namespace korvane
