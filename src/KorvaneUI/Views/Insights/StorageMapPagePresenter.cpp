#include "KorvaneUI/Views/Insights/StorageMapPagePresenter.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"

namespace korvane {

StorageMapPagePresenter::StorageMapPagePresenter(QObject* parent)
    : QObject(parent), heatmap_([this](const FileURL& url) {
          if (dashboard_)
              dashboard_->revealInFinder(url);
      }) {}

StorageMapPagePresenter::~StorageMapPagePresenter() {
    for (const auto& connection : connections_)
        disconnect(connection);
}

void StorageMapPagePresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    for (const auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    dashboard_ = dashboard;
    if (dashboard_) {
        MacInsightsViewModel& insights = dashboard_->insights();
        CleanerViewModel& cleaner = *dashboard_->dependencies().cleanerViewModel;
        const auto refresh = [this] { StorageMapPagePresenter::refresh(); };
        connections_ = {
            connect(&insights, &MacInsightsViewModel::reportChanged, this, refresh),
            connect(&insights, &MacInsightsViewModel::phaseChanged, this,
                    &StorageMapPagePresenter::refreshButton),
            // A scan's end, and a cleanup's, change the candidates laid over the map.
            connect(&cleaner, &CleanerViewModel::phaseChanged, this, refresh),
            connect(&cleaner, &CleanerViewModel::resultsChanged, this, refresh),
            connect(dashboard_, &DashboardPresenter::languageChanged, this, refresh),
            connect(dashboard_->dependencies().homeAccessBookmarkStore.get(),
                    &HomeAccessBookmarkStore::bookmarkChanged, this, &StorageMapPagePresenter::refreshButton),
        };
    }
    refresh();
    emit dashboardChanged();
}

void StorageMapPagePresenter::refresh() {
    if (!dashboard_)
        return;
    const MacStorageInsightReport& report = dashboard_->insights().report();
    heatmap_.update(report, dashboard_->dependencies().cleanerViewModel->report(),
                    dashboard_->copy().language());
    hasContent_ = !report.heatmapItems.empty() && heatmap_.hasMappedBytes();
    refreshButton();
}

void StorageMapPagePresenter::refreshButton() {
    if (!dashboard_)
        return;
    const bool busy = dashboard_->insights().isBusy();
    const bool mayStart = dashboard_->canStartInsightScan();
    canScanAgain_ = mayStart && !busy;
    scanAgainHelp_ = !busy && !mayStart
                         ? dashboard_->copy().text("홈 폴더 접근을 먼저 허용해야 스캔할 수 있습니다.",
                                                   "Grant home folder access before starting a scan.")
                         : QString();
    emit changed();
}

void StorageMapPagePresenter::scanAgain() {
    if (dashboard_ && canScanAgain_)
        dashboard_->startInsightsScan();
}

} // namespace korvane
