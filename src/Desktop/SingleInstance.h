#pragma once

#include "Host/FileURL.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

namespace korvane {

/// One running program for each data folder. The first takes a lock of its own in that folder, another for
/// it in the runtime folder, and listens; a later one asks it to show its window. The second lock holds where
/// the first cannot be written or taken over, as in a data folder that is read-only.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// `dataFolder` is made if it is missing. Its lock is not the audit log's: the two are held apart.
    explicit SingleInstance(const FileURL& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when this process is the first. Takes the lock and listens; call it before anything is loaded.
    bool becomePrimary();
    /// The first half of `becomePrimary`, which touches nothing but files, so that another thread can take
    /// the locks while this one goes on; `listen` is the second, on this object's thread, once they are held.
    bool takeLocks();
    void listen();
    /// From a later process: asks the first to show itself, handing on the activation token that the
    /// desktop gave this launch, if any. False when it did not answer in time, as a frozen one does not.
    bool askPrimaryToActivate(int timeoutMilliseconds = 5000, const QByteArray& activationToken = {});
    /// The token of a Wayland launch (`XDG_ACTIVATION_TOKEN`), with which the compositor lets the program
    /// that it is handed to take the focus. Empty when there is none or it is not a plain short word.
    static QByteArray launchActivationToken();

    enum class UnusableLock { none, folder, link, notAPlainFile };
    /// After `becomePrimary` failed: why a lock, the data folder's or the runtime folder's, can be held by no
    /// program at all (it is a folder, a link, a FIFO), so that there is no first process to ask. None when
    /// another process holds it.
    UnusableLock unusableLock() const { return unusableLock_; }
    /// Which of the two that is.
    const QString& unusableLockPath() const { return unusableLockPath_; }
    const QString& lockPath() const { return lockPath_; }
    const QString& runtimeLockPath() const { return runtimeLockPath_; }
    QString serverName() const { return serverName_; }
    /// Lets go of the lock and the socket, so that a relaunched program can take them.
    void release();

signals:
    /// Another launch asked for the window, with the token that its desktop gave it, or an empty one.
    void activationRequested(const QByteArray& activationToken);

private:
    void acceptConnections();
    bool takeRuntimeLock();

    QString lockPath_;
    UnusableLock unusableLock_ = UnusableLock::none;
    QString serverName_;
    QString runtimeLockPath_;
    QString unusableLockPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLockFile> runtimeLock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace korvane
