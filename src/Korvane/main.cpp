#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "Desktop/UserDefaults.h"
#include "Host/HomeLayout.h"
#include "KorvaneUI/Shell/KorvaneMacApplicationDelegate.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(Korvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_ViewsPlugin)

int main(int argc, char* argv[]) {
    using namespace korvane;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("Korvane needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));
    QApplication::setDesktopFileName(QStringLiteral("korvane"));

    const HomeLayout& layout = HomeLayout::current();
    auto defaults = std::make_shared<UserDefaults>(UserDefaults::defaultFileURL(layout));
    auto dependencies = MacCleanerDashboardDependencies::live(
        defaults, KorvaneRuntimeDependencies::defaultFileManagerProvider,
        [] { return std::vector<AppCacheRunningApplicationIdentity>(); },
        CleanupAuditStore(CleanupAuditStore::defaultFileURL(layout)));
    KorvaneMacApplicationDelegate delegate(std::move(dependencies));
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
