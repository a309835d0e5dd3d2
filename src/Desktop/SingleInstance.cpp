#include "Desktop/SingleInstance.h"

#include "Host/FileError.h"
#include "Host/Files.h"
#include "Host/ProcessReadings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

constexpr QByteArrayView activateMessage = "activate\n";
// The answer to it. A socket takes a connection and its bytes while its program is frozen, so only this
// says that the first program is there to show itself.
constexpr QByteArrayView activatedMessage = "activated\n";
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
SingleInstance::UnusableLock unusableLockAt(const QString& path) {
    using enum SingleInstance::UnusableLock;
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return none;
    return S_ISDIR(status.st_mode) ? folder : S_ISLNK(status.st_mode) ? link : notAPlainFile;
}

/// For a lock at `path` that Qt could not take over: whether the program that wrote it may still run. One on
/// another computer is not seen from here, so it counts.
bool mayBeHeld(const QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application)) {
        // A lock is empty for a moment while its program writes it; one left empty or cut short by a power
        // cut is older than that.
        const QDateTime modified = QFileInfo(path).lastModified();
        return modified.isValid() && std::abs(modified.secsTo(QDateTime::currentDateTime())) < 10;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    if (pid <= 0 || pid > std::numeric_limits<std::int32_t>::max())
        return false;
    const auto process = readProcess(static_cast<std::int32_t>(pid));
    if (!process || process->hasEnded)
        return false;
    // A number that another program took since: its executable has another name.
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (running.isEmpty() || application.isEmpty())
        return true;
    running.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return QFileInfo(running).fileName() == application;
}

} // namespace

SingleInstance::SingleInstance(const FileURL& dataFolder, QObject* parent) : QObject(parent) {
    const QByteArray folder = QByteArray::fromStdString(dataFolder.path());
    lockPath_ = QString::fromLocal8Bit(folder + "/instance.lock");
    // A socket path is short; the folder's digest names it, so that each data folder has its own.
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
    const QString name =
        runtimeFolder() +
        QStringLiteral("/korvane-%1-%2").arg(QString::number(getuid()), QString::fromLatin1(digest));
    serverName_ = name + QStringLiteral(".socket");
    runtimeLockPath_ = name + QStringLiteral(".lock");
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
    if (!takeLocks())
        return false;
    listen();
    return true;
}

bool SingleInstance::takeLocks() {
    // Before any lock is opened: opening a FIFO would wait for a writer that never comes.
    for (const QString& path : {lockPath_, runtimeLockPath_}) {
        unusableLock_ = unusableLockAt(path);
        unusableLockPath_ = path;
        if (unusableLock_ != UnusableLock::none)
            return false;
    }
    unusableLockPath_.clear();
    auto lock = std::make_unique<QLockFile>(lockPath_);
    // A lock whose owner is gone is taken over; a live owner is never timed out.
    lock->setStaleLockTime(0);
    const bool isLocked = lock->tryLock(0);
    if (!isLocked && lock->error() == QLockFile::LockFailedError) {
        // Made meanwhile by another program.
        unusableLock_ = unusableLockAt(lockPath_);
        if (unusableLock_ != UnusableLock::none) {
            unusableLockPath_ = lockPath_;
            return false;
        }
        if (mayBeHeld(*lock, lockPath_))
            return false;
    }
    // Else it could not be made (a full or read-only disk), or its owner is gone and it could not be taken
    // over (a folder made read-only since): the runtime folder's lock then stands alone.
    if (!takeRuntimeLock())
        return false;
    if (isLocked) {
        lock_ = std::move(lock);
    } else if (lock->error() == QLockFile::LockFailedError) {
        // With the runtime lock held, no launch on this computer can be taking it meanwhile.
        lock->removeStaleLockFile();
        if (lock->tryLock(0))
            lock_ = std::move(lock);
    }
    // Whatever socket is left there came from a process that no longer holds the lock.
    QLocalServer::removeServer(serverName_);
    return true;
}

void SingleInstance::listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    server_->listen(serverName_);
}

bool SingleInstance::takeRuntimeLock() {
    runtimeLock_ = std::make_unique<QLockFile>(runtimeLockPath_);
    runtimeLock_->setStaleLockTime(0);
    if (runtimeLock_->tryLock(0))
        return true;
    const bool isHeld =
        runtimeLock_->error() == QLockFile::LockFailedError && mayBeHeld(*runtimeLock_, runtimeLockPath_);
    runtimeLock_.reset();
    // Without a runtime folder to lock in, the data folder's lock decides alone.
    return !isHeld;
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
                    socket->write(activatedMessage.toByteArray());
                    socket->flush();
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
            bool isAnswered = false;
            if (socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) {
                while (!socket.canReadLine() &&
                       socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
                }
                isAnswered = socket.canReadLine() && socket.readLine() == activatedMessage.toByteArray();
            }
            socket.disconnectFromServer();
            return isAnswered;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::release() {
    server_.reset();
    lock_.reset();
    runtimeLock_.reset();
}

} // namespace korvane
