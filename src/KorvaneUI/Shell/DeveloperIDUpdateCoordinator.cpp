#include "KorvaneUI/Shell/DeveloperIDUpdateCoordinator.h"

#include "Host/FileManager.h"

namespace korvane {

DeveloperIDUpdateCoordinator::DeveloperIDUpdateCoordinator(std::shared_ptr<KorvaneUpdateReadiness> readiness,
                                                           FileURL executable,
                                                           std::shared_ptr<const FileManager> fileManager,
                                                           Relaunch relaunch,
                                                           std::optional<std::string> fallbackURL,
                                                           QObject* parent)
    : QObject(parent), readiness_(std::move(readiness)), executable_(std::move(executable)),
      fileManager_(std::move(fileManager)), relaunch_(std::move(relaunch)),
      fallbackURL_(std::move(fallbackURL)) {
    started_ = fileManager_->status(executable_);
    postponedInstall_.setInterval(250);
    connect(&postponedInstall_, &QTimer::timeout, this, [this] {
        if (!readiness_->prepareForUpdateRelaunchIfReady())
            return;
        postponedInstall_.stop();
        if (auto proceed = std::exchange(proceed_, nullptr))
            proceed();
    });
    // A package manager writes a new file and renames it over the old one, which changes the folder.
    watcher_.addPath(QString::fromStdString(executable_.parent().path()));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &DeveloperIDUpdateCoordinator::executableFolderChanged);
}

bool DeveloperIDUpdateCoordinator::isExecutableReplaced() const {
    if (!started_)
        return false;
    const auto now = fileManager_->status(executable_);
    // Missing for a moment in the middle of an upgrade: not yet a new version to start.
    return now && (!now->isSameItem(*started_) || now->modified != started_->modified);
}

void DeveloperIDUpdateCoordinator::executableFolderChanged() {
    if (offered_ || !isExecutableReplaced())
        return;
    offered_ = true;
    if (box_)
        box_->showPrompt(QStringLiteral("relaunch"));
}

void DeveloperIDUpdateCoordinator::checkForUpdates() {
    if (!box_)
        return;
    if (isExecutableReplaced()) {
        offered_ = true;
        box_->showPrompt(QStringLiteral("relaunch"));
    } else {
        box_->showPrompt(QStringLiteral("current"));
    }
}

void DeveloperIDUpdateCoordinator::relaunch() {
    const auto proceed = [this] {
        shouldRelaunchApplication();
        if (box_)
            box_->showPrompt(QString());
        relaunch_();
    };
    if (shouldPostponeRelaunch(proceed)) {
        if (box_)
            box_->showPrompt(QStringLiteral("relaunch"), true);
        return;
    }
    proceed();
}

bool DeveloperIDUpdateCoordinator::shouldPostponeRelaunch(std::function<void()> proceed) {
    if (readiness_->prepareForUpdateRelaunchIfReady())
        return false;
    // The earlier postponement's continuation is dropped; only the newest runs.
    proceed_ = std::move(proceed);
    postponedInstall_.start();
    return true;
}

bool DeveloperIDUpdateCoordinator::shouldRelaunchApplication() {
    readiness_->prepareForUpdateRelaunchIfReady();
    return true;
}

} // namespace korvane
