#include "Desktop/SingleInstance.h"

#include "Host/FileError.h"
#include "Host/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QVariant>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

constexpr QByteArrayView activateMessage = "activate\n";
// Sent before the activation line; a program that does not know it passes over it.
constexpr QByteArrayView tokenPrefix = "token ";
constexpr qsizetype longestToken = 200;

bool isPlainToken(QByteArrayView token) {
    if (token.isEmpty() || token.size() > longestToken)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

QString runtimeFolder() {
    // The runtime folder belongs to the user alone; the temporary one is shared, so the name says whose.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(runtime)))
        return QString::fromLocal8Bit(runtime);
    return QDir::tempPath();
}

const char* const tokenProperty = "korvaneActivationToken";

/// Why no program could hold the lock at `path`, or nothing when it is a plain file that one may hold.
QString unusableLockReason(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    const QString what = S_ISDIR(status.st_mode)   ? QStringLiteral("a folder")
                         : S_ISLNK(status.st_mode) ? QStringLiteral("a link")
                                                   : QStringLiteral("not a plain file");
    return QStringLiteral("Korvane cannot start: its lock %1 is %2, so no Korvane can hold it. Remove or "
                          "rename it, then start Korvane again.")
        .arg(path, what);
}

} // namespace

SingleInstance::SingleInstance(const FileURL& dataFolder, QObject* parent) : QObject(parent) {
    const QByteArray folder = QByteArray::fromStdString(dataFolder.path());
    lockPath_ = QString::fromLocal8Bit(folder + "/instance.lock");
    // A socket path is short; the folder's digest names it, so that each data folder has its own.
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    serverName_ =
        runtimeFolder() +
        QStringLiteral("/korvane-%1-%2.socket").arg(QString::number(getuid()), QString::fromLatin1(digest));
    try {
        createDirectories(dataFolder, FileAccess::ownerOnly);
    } catch (const FileError&) {
        // The lock then fails, and this process behaves as the only one rather than not starting.
    }
}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close();
}

bool SingleInstance::becomePrimary() {
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A lock whose owner is gone is taken over; a live owner is never timed out.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            // Nowhere to keep a lock (a full or read-only disk): run alone rather than not at all.
            lock_.reset();
            return true;
        }
        lock_.reset();
        lockProblem_ = unusableLockReason(lockPath_);
        return false;
    }
    // Whatever socket is left there came from a process that no longer holds the lock.
    QLocalServer::removeServer(serverName_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    server_->listen(serverName_);
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine();
                if (line == activateMessage.toByteArray()) {
                    emit activationRequested(socket->property(tokenProperty).toByteArray());
                    socket->setProperty(tokenProperty, QVariant());
                } else if (line.startsWith(tokenPrefix.toByteArray()) && line.endsWith('\n')) {
                    const QByteArray token = line.mid(tokenPrefix.size()).chopped(1);
                    if (isPlainToken(token))
                        socket->setProperty(tokenProperty, token);
                }
            }
            // A peer that sends more than one short line is not a launch of this program.
            if (socket->bytesAvailable() > 256)
                socket->abort();
        });
    }
}

QByteArray SingleInstance::launchActivationToken() {
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    return isPlainToken(token) ? token : QByteArray();
}

bool SingleInstance::askPrimaryToActivate(int timeoutMilliseconds, const QByteArray& activationToken) {
    QByteArray message;
    if (isPlainToken(activationToken))
        message = tokenPrefix.toByteArray() + activationToken + '\n';
    message += activateMessage.toByteArray();
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The first process may hold the lock a moment before it listens.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(message);
            const bool sent = socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::release() {
    server_.reset();
    lock_.reset();
}

} // namespace korvane
