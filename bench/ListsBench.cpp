// The lists as tall as their rows, among 300 items: a tick in the Restore Center, and an entry of the ignore
// list that changes. Each is timed with the layout that the window then makes, before it draws: the cards
// stand in a window that is never shown, so drawing, which costs the same whatever changed, stays out.
#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/Design/SymbolImageProvider.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Frame/PagePresenters.h"
#include "KorvaneUI/Views/History/RestoreHistoryPresenter.h"
#include "KorvaneUI/Views/Settings/SettingsPresenter.h"
#include "Support/TemporaryHome.h"
#include "bench/Support/Measure.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <chrono>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(Korvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_ViewsPlugin)

using namespace korvane;
using namespace korvane::bench;

namespace {

constexpr int itemCount = 300;

DashboardDesktop quietDesktop() {
    return {.selectItems = [](const std::vector<FileURL>&, const std::function<void()>&) {},
            .openFolder = [](const FileURL&, const std::function<void()>&) { return true; },
            .chooseFolders = [](const FilePanelRequest&) { return std::vector<FileURL>(); },
            .chooseSaveLocation = [](const FilePanelRequest&) { return std::optional<FileURL>(); },
            .announce = [](const QString&) {},
            .copyText = [](const QString&) {},
            .openSystemMonitor = [] { return true; }};
}

int measure() {
    // Twice as many caches as items: half of them ignored, the other half moved to the Trash.
    const testing::TemporaryHome home;
    for (int index = 0; index < 2 * itemCount; ++index)
        home.file(".cache/application-" + std::to_string(index) + "/entry", 8192);
    home.makeOld();
    const auto defaults = std::make_shared<UserDefaults>(home.url(".config/Korvane/Korvane.conf"));
    defaults->set("korvane.macOnboardingCompleted.v1", "true");
    const CleanupAuditStore auditStore{home.url(".local/share/Korvane/cleanup-audit-log.json")};
    const auto dependencies = MacCleanerDashboardDependencies::live(
        defaults, [&] { return std::make_shared<const FileManager>(home.layout()); },
        [] { return std::vector<AppCacheRunningApplicationIdentity>(); }, auditStore);
    KorvaneTheme theme;
    CopyContext copy;
    DashboardPresenter dashboard(dependencies, theme, copy, {}, quietDesktop());
    CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
    const auto settled = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!(cleaner.isSettled() && dashboard.insights().isSettled() && dashboard.isSettled())) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(5);
        }
        return true;
    };

    dashboard.select(MacDashboardSection::cleanup);
    dashboard.startCleanupScan();
    if (!settled())
        throw std::runtime_error("the scan did not end");
    const std::vector<CleanupCandidate> candidates = cleaner.report().candidates;
    if (candidates.size() != 2 * itemCount)
        throw std::runtime_error("the scan found " + std::to_string(candidates.size()) + " caches");
    for (int index = 0; index < itemCount; ++index)
        cleaner.ignoreCandidates(candidates[static_cast<std::size_t>(index)],
                                 CleanupIgnoreDuration::untilShownAgain);
    cleaner.selection().selectAllCandidates();
    dashboard.beginMoveSelectedToTrash();
    dashboard.confirmMoveSelectedToTrash();
    if (!settled())
        throw std::runtime_error("the move to the Trash did not end");

    const PagePresenterSet pages = PagePresenters::of(dashboard);
    RestoreHistoryPresenter& history = *pages.restoreHistory;
    SettingsPresenter settings;
    settings.setDashboard(&dashboard);
    if (history.items()->rowCount() != itemCount || settings.ignoredItems()->rowCount() != itemCount)
        throw std::runtime_error("the lists hold " + std::to_string(history.items()->rowCount()) + " and " +
                                 std::to_string(settings.ignoredItems()->rowCount()) + " items");

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    QQuickWindow window;
    window.resize(1240, 820);
    QQuickWindowPrivate& layout = *QQuickWindowPrivate::get(&window);
    const auto card = [&](const char* type, const char* presenter, QObject* value, QSizeF size) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Korvane.Views\n%1 {}").arg(QLatin1String(type)).toUtf8(),
                          QUrl(QStringLiteral("qrc:/bench.qml")));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QString::fromLatin1(presenter), QVariant::fromValue(value)}})));
        if (!item)
            throw std::runtime_error(component.errorString().toStdString());
        item->setParentItem(window.contentItem());
        item->setSize(size);
        return item;
    };
    const auto thenLaidOut = [&](const std::function<void()>& change) {
        return [&, change] {
            return 1000 * secondsOf([&] {
                       change();
                       QCoreApplication::processEvents();
                       layout.polishItems();
                   });
        };
    };
    const auto settle = [&] {
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::processEvents();
            layout.polishItems();
        }
    };

    Scorecard scores;
    {
        // The whole page, which gives the list its height, at the size that a window of the usual size gives
        // it.
        const auto restoreCenter = card("RestoreHistoryPage", "presenter", &dashboard, {1000, 760});
        settle();
        scores.atMost("ticking one of 300 in the Restore Center, ms",
                      medians(41, {thenLaidOut([&] { history.toggle(1); })})[0], 5);
        Scorecard::figure("selecting all 300 in the Restore Center, ms",
                          medians(11, {thenLaidOut([&] { history.toggleAll(); })})[0]);
    }
    {
        const auto ignoreList = card("IgnoreListCard", "settings", &settings, {900, 0});
        settle();
        std::vector<IgnoredCleanupItem> items = cleaner.ignoredItems();
        const FileURL shownHome = dependencies.fileManager->layout().home;
        int changes = 0;
        scores.atMost("an entry of 300 in the ignore list snoozed anew, ms",
                      medians(41, {thenLaidOut([&] {
                                  items[1].duration = ++changes % 2 ? CleanupIgnoreDuration::oneDay
                                                                    : CleanupIgnoreDuration::untilShownAgain;
                                  settings.ignoredItems()->setItems(items, dashboard.appLanguage(),
                                                                    shownHome);
                              })})[0],
                      5);
    }
    return scores.exitCode();
}

} // namespace

int main(int argc, char** argv) {
    // Drawn without a GPU and off screen: the window is never shown.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        return measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
