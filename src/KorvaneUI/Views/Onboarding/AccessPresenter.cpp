#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"

#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QGuiApplication>

#include <algorithm>

namespace korvane {
namespace {

using Phase = CleanerViewModel::Phase;

} // namespace

AccessPresenter::AccessPresenter(DashboardPresenter& dashboard, OnboardingDesktop desktop, QObject* parent)
    : QObject(parent), dashboard_(dashboard), desktop_(std::move(desktop)) {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    CleanerViewModel* viewModel = dependencies.cleanerViewModel.get();
    HomeAccessBookmarkStore* bookmarks = dependencies.homeAccessBookmarkStore.get();
    connect(viewModel, &CleanerViewModel::phaseChanged, this, [this] {
        countPermissionSkips();
        emit changed();
    });
    connect(bookmarks, &HomeAccessBookmarkStore::bookmarkChanged, this, &AccessPresenter::changed);
    connect(bookmarks, &SettingsStore::lastErrorMessageChanged, this, &AccessPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &AccessPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::onboardingCompletedChanged, this, &AccessPresenter::changed);
    // A grant made in the file manager meanwhile counts as soon as the user comes back.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) {
                        refreshFullDiskAccessStatus();
                    }
                });
    }
    refreshFullDiskAccessStatus();
    countPermissionSkips();
}

MacAccessPolicy AccessPresenter::accessPolicy() const {
    return {.supportsDirectDistributionScans = directBuild(),
            .hasHomeAccessBookmark = hasHomeAccessBookmark(),
            .isBusy = dashboard_.dependencies().cleanerViewModel->isBusy(),
            .fullDiskAccessStatus = fullDiskAccessStatus_};
}

bool AccessPresenter::directBuild() const {
    return dashboard_.isDirectDistribution();
}

bool AccessPresenter::hasHomeAccessBookmark() const {
    return dashboard_.dependencies().homeAccessBookmarkStore->bookmark().has_value();
}

bool AccessPresenter::showsSetupCard() const {
    if (!dashboard_.onboardingCompleted()) {
        return false;
    }
    return directBuild() ? fullDiskAccessStatus_ != MacFullDiskAccessStatus::probePassed
                         : !hasHomeAccessBookmark();
}

bool AccessPresenter::showsHomeFolderGate() const {
    return dashboard_.dependencies().cleanerViewModel->phase() == Phase::idle && !canStartCleanupScan();
}

bool AccessPresenter::showsSkipWarning() const {
    const CleanerViewModel& viewModel = *dashboard_.dependencies().cleanerViewModel;
    const bool reviewing = viewModel.phase() == Phase::ready || viewModel.phase() == Phase::finished;
    return reviewing && permissionSkippedCount_ > 0 && !viewModel.report().candidates.empty();
}

QString AccessPresenter::cardSymbol() const {
    return directBuild() ? QStringLiteral("externaldrive.fill") : QStringLiteral("lock.fill");
}

QString AccessPresenter::cardTitle() const {
    const KorvaneCopy copy(dashboard_.appLanguage());
    return directBuild() ? copy.fullDiskAccessGuidanceTitle() : copy.homeAccessTitle();
}

QString AccessPresenter::cardBody() const {
    const KorvaneCopy copy(dashboard_.appLanguage());
    return directBuild() ? copy.fullDiskAccessGuidanceBody() : copy.homeAccessExplanation();
}

QString AccessPresenter::cardError() const {
    return dashboard_.dependencies().homeAccessBookmarkStore->lastErrorMessage().value_or(QString());
}

QString AccessPresenter::cardButtonTitle() const {
    const KorvaneCopy copy(dashboard_.appLanguage());
    return accessPolicy().primaryAccessCTA() == MacAccessPolicy::PrimaryAccessCTA::openFullDiskAccessSettings
               ? copy.openFullDiskAccessTitle()
               : copy.grantAccessTitle();
}

QString AccessPresenter::skipNotice() const {
    return KorvaneCopy(dashboard_.appLanguage()).skippedForAccessNotice(permissionSkippedCount_);
}

void AccessPresenter::performPrimaryAccessAction() {
    const MacAccessPolicy policy = accessPolicy();
    if (!policy.showsAccessButton()) {
        return;
    }
    if (policy.primaryAccessCTA() == MacAccessPolicy::PrimaryAccessCTA::openFullDiskAccessSettings) {
        openFullDiskAccessSettings();
    } else {
        chooseHomeFolder();
    }
}

void AccessPresenter::scanAgain() {
    if (canStartCleanupScan()) {
        startCleanupScan();
    }
}

bool AccessPresenter::chooseHomeFolder() {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    const KorvaneCopy copy(dashboard_.appLanguage());
    const auto chosen = desktop_.chooseFolder(dependencies.fileManager->layout().home,
                                              copy.selectHomeFolderTitle(), copy.selectHomeFolderMessage());
    if (!chosen || !dependencies.homeAccessBookmarkStore->grantAccess(*chosen)) {
        return false;
    }
    startCleanupScan();
    return true;
}

void AccessPresenter::openFullDiskAccessSettings() {
    refreshFullDiskAccessStatus();
    desktop_.openFolder(dashboard_.dependencies().fileManager->layout().home);
}

void AccessPresenter::refreshFullDiskAccessStatus() {
    const MacFullDiskAccessStatus status = MacFullDiskAccessProbe::currentStatus(
        dashboard_.distribution(), *dashboard_.dependencies().fileManager);
    if (status != fullDiskAccessStatus_) {
        fullDiskAccessStatus_ = status;
        emit changed();
    }
}

void AccessPresenter::countPermissionSkips() {
    const auto& skipped = dashboard_.dependencies().cleanerViewModel->report().skippedItems;
    permissionSkippedCount_ = static_cast<int>(std::ranges::count_if(skipped, [](const SkippedItem& item) {
        return StoragePermissionAdvisor::isPermissionIssue(item.reason);
    }));
}

} // namespace korvane
