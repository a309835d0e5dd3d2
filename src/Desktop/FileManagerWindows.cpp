#include "Desktop/FileManagerWindows.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace korvane {
namespace {

// A file URL of the path's bytes, so that a name that is not UTF-8 still reaches the file manager intact.
QString fileURLText(const FileURL& url) {
    return QString::fromStdString(url.urlString());
}

bool isFolder(const FileURL& url) {
    struct stat status {};
    return ::stat(url.path().c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

void showItemsInFileManager(const std::vector<FileURL>& items, std::function<void()> failed) {
    QStringList uris;
    for (const FileURL& item : items)
        uris.append(fileURLText(item));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (uris.isEmpty() || !bus.isConnected()) {
        if (failed)
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(failed), Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [failed = std::move(failed)](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<> reply = *finished;
                         if (reply.isError() && failed)
                             failed();
                         finished->deleteLater();
                     });
}

bool openFolderInFileManager(const FileURL& folder) {
    if (!isFolder(folder))
        return false;
    return QDesktopServices::openUrl(QUrl(fileURLText(folder)));
}

bool openSystemMonitor() {
    static const char* const monitors[] = {"gnome-system-monitor", "plasma-systemmonitor", "ksysguard",
                                           "mate-system-monitor",  "xfce4-taskmanager",    "lxtask"};
    for (const char* monitor : monitors) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(monitor));
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
}

} // namespace korvane
