#include "KorvaneUI/Shell/DashboardLifecycle.h"

#include "Desktop/AccessibilityAnnouncer.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Dashboard/DashboardLifecycleRules.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {

DashboardLifecycle::DashboardLifecycle(DashboardPresenter& presenter, AccessibilityAnnouncer& announcer,
                                       QObject* parent)
    : QObject(parent), presenter_(presenter), cleaner_(*presenter.dependencies().cleanerViewModel),
      announcer_(announcer), lastPhase_(cleaner_.phase()) {}

void DashboardLifecycle::prepareLaunch() {
    try {
        if (DashboardLifecycleRules::applyDirectDistributionDefaultScanModeIfNeeded(
                *presenter_.dependencies().defaults, presenter_.distribution()))
            presenter_.reloadSettings();
    } catch (const FileError& error) {
        // Unsaved, the build's mode still holds for this launch: the standard one would offer every cache as
        // safe. The default is tried again at the next launch.
        presenter_.holdUnsavedScanMode(CleanupScanMode::direct, error);
    }
    presenter_.normalizeScanModeIfNeeded();
}

void DashboardLifecycle::runAppearTask() {
    presenter_.refreshFullDiskAccessStatus();
    presenter_.refreshDiskCapacity();
    prepareLaunch();
    presenter_.tellOfUnreadableSavedData();
    presenter_.dependencies().coordinator->applyPendingLaunchDestination();
    followChanges();
    // The figures of the system are fresh from the first look, whichever page that is.
    presenter_.insights().refreshSystemSnapshot();
}

void DashboardLifecycle::applicationBecameActive() {
    if (following_)
        presenter_.refreshFullDiskAccessStatus();
}

void DashboardLifecycle::followChanges() {
    if (following_)
        return;
    following_ = true;
    lastPhase_ = cleaner_.phase();
    lastNotice_ = cleaner_.noticeMessage();
    lastError_ = cleaner_.errorMessage();

    // Another mode lists other places, so the list of the former one goes; the last results stay.
    connect(&presenter_, &DashboardPresenter::scanModeChanged, this, [this] {
        cleaner_.resetScanStateKeepingResults();
        presenter_.insights().updateHomeAccess();
    });
    connect(&cleaner_, &CleanerViewModel::phaseChanged, this, [this] {
        const auto from = std::exchange(lastPhase_, cleaner_.phase());
        if (const auto text = DashboardLifecycleRules::cleanerPhaseAnnouncement(from, lastPhase_, cleaner_,
                                                                                presenter_.appLanguage()))
            announcer_.announce(*text);
    });
    connect(&cleaner_, &CleanerViewModel::noticeMessageChanged, this, [this] {
        if (cleaner_.noticeMessage() == lastNotice_)
            return;
        lastNotice_ = cleaner_.noticeMessage();
        announceStatusMessage(lastNotice_);
    });
    connect(&cleaner_, &CleanerViewModel::errorMessageChanged, this, [this] {
        if (cleaner_.errorMessage() == lastError_)
            return;
        lastError_ = cleaner_.errorMessage();
        announceStatusMessage(lastError_);
    });
    MacInsightsViewModel& insights = presenter_.insights();
    lastInsightsPhase_ = insights.phase();
    connect(&insights, &MacInsightsViewModel::phaseChanged, this, [this, &insights] {
        const auto from = std::exchange(lastInsightsPhase_, insights.phase());
        if (const auto text = DashboardLifecycleRules::insightsPhaseAnnouncement(
                from, lastInsightsPhase_, insights, presenter_.appLanguage()))
            announcer_.announce(*text);
    });
    connect(&insights, &MacInsightsViewModel::noticeMessageChanged, this,
            [this, &insights] { announceStatusMessage(insights.noticeMessage()); });
    connect(&insights, &MacInsightsViewModel::errorMessageChanged, this,
            [this, &insights] { announceStatusMessage(insights.errorMessage()); });
    // The home page shows the system's figures.
    connect(presenter_.dependencies().coordinator.get(), &MacDashboardCoordinator::selectedSectionChanged,
            this, [this, &insights] {
                const MacDashboardSection section = presenter_.dependencies().coordinator->selectedSection();
                if (section == MacDashboardSection::dashboard)
                    insights.refreshSystemSnapshot();
                // The system pages poll the snapshot themselves while they are shown.
                const auto& relief = presenter_.dependencies().resourceReliefViewModel;
                if (relief && (section == MacDashboardSection::cpuAnalysis ||
                               section == MacDashboardSection::memoryAnalysis))
                    relief->refresh();
            });
}

void DashboardLifecycle::announceStatusMessage(const std::optional<QString>& message) {
    if (message)
        announcer_.announce(*message);
}

} // namespace korvane
