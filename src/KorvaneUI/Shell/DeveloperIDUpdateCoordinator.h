#pragma once

#include "Host/FileStatus.h"
#include "Host/FileURL.h"
#include "KorvaneUI/State/Update/KorvaneUpdate.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

class FileManager;

/// The package manager installs updates; this notices that the installed executable was replaced and offers
/// the relaunch, which waits until no cleanup, restore or audit write is under way.
class DeveloperIDUpdateCoordinator : public QObject, public KorvaneUpdateAction {
    Q_OBJECT

public:
    using Relaunch = std::function<void()>;

    DeveloperIDUpdateCoordinator(std::shared_ptr<KorvaneUpdateReadiness> readiness, FileURL executable,
                                 std::shared_ptr<const FileManager> fileManager, Relaunch relaunch,
                                 std::optional<std::string> fallbackURL = std::nullopt,
                                 QObject* parent = nullptr);

    /// Where the offer and the waiting are shown; set once, by the composition.
    void setBox(KorvaneUpdateActionBox* box) { box_ = box; }

    bool isAvailable() const override { return true; }
    std::optional<std::string> fallbackURL() const override { return fallbackURL_; }
    void checkForUpdates() override;
    void relaunch() override;

    /// Whether the file at the executable's path is no longer the one that was started.
    bool isExecutableReplaced() const;

    /// The two questions asked before a relaunch. The first postpones it, and polls the readiness every
    /// 250 ms until `proceed` may run; a later postponement replaces the earlier one.
    bool shouldPostponeRelaunch(std::function<void()> proceed);
    bool shouldRelaunchApplication();
    bool isPostponed() const { return postponedInstall_.isActive(); }

private:
    void executableFolderChanged();

    const std::shared_ptr<KorvaneUpdateReadiness> readiness_;
    const FileURL executable_;
    const std::shared_ptr<const FileManager> fileManager_;
    const Relaunch relaunch_;
    const std::optional<std::string> fallbackURL_;
    std::optional<FileStatus> started_;
    QFileSystemWatcher watcher_;
    QTimer postponedInstall_;
    std::function<void()> proceed_;
    QPointer<KorvaneUpdateActionBox> box_;
    bool offered_ = false;
};

} // namespace korvane
