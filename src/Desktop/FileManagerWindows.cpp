#include "Desktop/FileManagerWindows.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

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

bool openFolderInFileManager(const FileURL& folder, std::function<void()> failed) {
    if (!isFolder(folder))
        return false;
    // What Qt would start too, but watched: on a desktop with no file manager it ends with an error, and a
    // button that opened nothing must say so.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({fileURLText(folder)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int status, QProcess::ExitStatus exit) {
                         if ((exit != QProcess::NormalExit || status != 0) && *report)
                             (*report)();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (*report)
                             (*report)();
                         process->deleteLater();
                     });
    // An opener that still waits for the file manager it started is let go of at the end; the file manager
    // stays.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process] {
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
    });
    process->start();
    return true;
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
