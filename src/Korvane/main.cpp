#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/AccessibleItemStates.h"
#include "Desktop/QtTranslations.h"
#include "Desktop/SingleInstance.h"
#include "Desktop/TerminationSignals.h"
#include "Desktop/UserDefaults.h"
#include "Host/HomeLayout.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/Shell/ApplicationTermination.h"
#include "KorvaneUI/Shell/DeveloperIDUpdateCoordinator.h"
#include "KorvaneUI/Shell/KorvaneLaunchFailure.h"
#include "KorvaneUI/Shell/KorvaneLaunchScanProbe.h"
#include "KorvaneUI/Shell/KorvaneMacApplicationDelegate.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Update/KorvaneUpdate.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"

#include <QApplication>
#include <QFont>
#include <QProcess>
#include <QQmlEngine>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

#include <malloc.h>

Q_IMPORT_QML_PLUGIN(Korvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_ViewsPlugin)

namespace korvane {
namespace {

/// What the platform said while it started, shown only once it has started.
QByteArray& heldStartupMessages() {
    static QByteArray held;
    return held;
}

/// While the platform starts: a display that cannot be reached is said in one line, not in Qt's many, such as
/// the Wayland client's own "Failed to create wl_display".
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("Korvane cannot reach the graphical desktop; check DISPLAY or WAYLAND_DISPLAY.\n", stderr);
        std::_Exit(1);
    }
    if (context.category && std::string_view(context.category).starts_with("qt.qpa."))
        return;
    heldStartupMessages() += (qFormatLogMessage(type, context, message) + QLatin1Char('\n')).toLocal8Bit();
}

/// A later launch that only probes: no window, settings in memory, and an audit log of its own that goes
/// with it, so that the running program's files are left alone.
int runProbeAlone(const KorvaneLaunchScanProbe::Configuration& configuration) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const auto dependencies = MacCleanerDashboardDependencies::live(
        std::make_shared<UserDefaults>(), KorvaneRuntimeDependencies::defaultFileManagerProvider,
        KorvaneRuntimeDependencies::runningContainerApplications,
        CleanupAuditStore(FileURL(scratch.path().toStdString()).appending("audit.json")));
    CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
    QObject context;
    KorvaneLaunchScanProbe::run(cleaner, configuration, &context, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    ApplicationTermination::waitUntilSettled(cleaner, dependencies.insightsViewModel.get());
    return 0;
}

int runApplication(SingleInstance& instance, std::unique_ptr<QQmlEngine> engine) {
    const HomeLayout& layout = HomeLayout::current();
    TerminationSignals terminationSignals;
    auto dependencies = MacCleanerDashboardDependencies::live(
        std::make_shared<UserDefaults>(UserDefaults::defaultFileURL(layout)),
        KorvaneRuntimeDependencies::defaultFileManagerProvider,
        KorvaneRuntimeDependencies::runningContainerApplications,
        CleanupAuditStore::atDefaultLocation(layout));

    // The package manager replaces the executable; the updater offers to start the new one.
    const QString executable = QCoreApplication::applicationFilePath();
    bool relaunchRequested = false;
    ApplicationTermination* quitting = nullptr;
    auto updates = std::make_shared<DeveloperIDUpdateCoordinator>(
        std::make_shared<DeveloperIDUpdateReadiness>(*dependencies.cleanerViewModel,
                                                     *dependencies.insightsViewModel),
        FileURL(executable.toStdString()), dependencies.fileManager, [&relaunchRequested, &quitting] {
            relaunchRequested = true;
            if (quitting)
                quitting->requestQuit();
        });
    dependencies.updateAction = std::make_shared<KorvaneUpdateActionBox>(updates);
    updates->setBox(dependencies.updateAction.get());

    KorvaneMacApplicationDelegate delegate(dependencies);
    delegate.useDashboardEngine(std::move(engine));
    ApplicationTermination& termination = delegate.termination();
    quitting = &termination;

    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &termination,
                     &ApplicationTermination::requestQuit);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &termination,
                     [&termination](QSessionManager&) { termination.requestQuit(); });
    QObject::connect(&instance, &SingleInstance::activationRequested, &delegate,
                     &KorvaneMacApplicationDelegate::applicationShouldHandleReopen);

    delegate.applicationDidFinishLaunching();
    const int status = QCoreApplication::exec();
    // Whatever ended the loop, a run that moved files is recorded before the process goes.
    ApplicationTermination::waitUntilSettled(*dependencies.cleanerViewModel,
                                             dependencies.insightsViewModel.get());
    if (relaunchRequested) {
        // The new program must find the lock free, or it would only ask this one to show its window.
        instance.release();
        QProcess::startDetached(executable, {});
    }
    return status;
}

} // namespace
} // namespace korvane

int main(int argc, char* argv[]) {
    using namespace korvane;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("Korvane needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    // A thread's heap grows by a page per system call, each of which stops the other threads; while the
    // window is made, its threads' heaps would grow that way hundreds of times.
    mallopt(M_TOP_PAD, 16 << 20);
    // The window's first texts wait for the fonts: they are read while the rest starts.
    KorvaneTheme::readFontsAhead();
    // Qt would keep compiled shaders in the user's cache folder, which this program lists for cleanup.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    const QtMessageHandler standardMessages = qInstallMessageHandler(korvane::startupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(standardMessages);
    std::fputs(korvane::heldStartupMessages().constData(), stderr);
    installAccessibleItemStates();
    KorvaneTheme::listFontsAhead();
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KORVANE_APP_ID));
    // The lock comes before any store is loaded, so that two processes never share the settings or the log.
    // Its files are written and flushed to the disk on a thread of their own while the window's files are
    // read.
    SingleInstance instance(HomeLayout::current().applicationDataFolder());
    auto locked = std::async(std::launch::async, [&instance] { return instance.takeLocks(); });
    // Made early, so that the engine's thread reads the window's files while the rest starts.
    auto engine = KorvaneMacApplicationDelegate::prepareDashboardEngine();
    // The window makes its own type the default; the tray's menu keeps the desktop's.
    QApplication::setFont(QApplication::font("QMenu"), "QMenu");
    // The program decides when it ends: a closed window first lets a running cleanup be recorded.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own words, in its file panels, follow the window's language, from the first one on.
    CopyContext languages;
    const auto followLanguage = [&languages] { QtTranslations::follow(languages.locale()); };
    QObject::connect(&languages, &CopyContext::changed, followLanguage);
    followLanguage();

    if (locked.get()) {
        instance.listen();
        return runApplication(instance, std::move(engine));
    }

    const auto fileManager = KorvaneRuntimeDependencies::defaultFileManagerProvider();
    if (const auto probe =
            KorvaneLaunchScanProbe::configuration(KorvaneLaunchScanProbe::processEnvironment(), *fileManager))
        return runProbeAlone(*probe);
    // A lock that no program can hold has no first process behind it to ask.
    if (const auto problem = instance.unusableLock(); problem != SingleInstance::UnusableLock::none)
        return KorvaneLaunchFailure::tell(HomeLayout::current(), [&](AppLanguage language) {
            return KorvaneLaunchFailure::unusableLockMessage(problem, instance.unusableLockPath(), language);
        });
    if (instance.askPrimaryToActivate(5000, SingleInstance::launchActivationToken()))
        return 0;
    return KorvaneLaunchFailure::tell(HomeLayout::current(), KorvaneLaunchFailure::unansweredMessage);
}
