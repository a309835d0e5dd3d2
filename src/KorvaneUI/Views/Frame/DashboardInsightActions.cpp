// The dashboard's part in the insight pages: their route, their scan, and the confirmation of their move to
// the Trash.
#include "KorvaneUI/State/Insights/InsightCopy.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {
namespace {

bool isInsightSection(MacDashboardSection section) {
    switch (section) {
    case MacDashboardSection::heatmap:
    case MacDashboardSection::largeFiles:
    case MacDashboardSection::downloads:
    case MacDashboardSection::duplicates:
    case MacDashboardSection::security: return true;
    default: return false;
    }
}

} // namespace

void DashboardPresenter::followInsights() {
    MacInsightsViewModel& insights = *dependencies_.insightsViewModel;
    connect(&insights, &MacInsightsViewModel::phaseChanged, this, &DashboardPresenter::updateRoute);
    // The confirmation's message counts the selection as it stands.
    connect(&insights, &MacInsightsViewModel::selectionChanged, this, [this] {
        if (isShowingInsightCleanConfirmation_)
            emit insightCleanConfirmationChanged();
    });
}

QString DashboardPresenter::insightContentPage() const {
    const MacDashboardSection section = selectedSection();
    if (!isInsightSection(section))
        return {};
    switch (insights().phase()) {
    case MacInsightsViewModel::Phase::idle: return QStringLiteral("insightPreScan");
    case MacInsightsViewModel::Phase::scanning:
    case MacInsightsViewModel::Phase::cleaning: return QStringLiteral("insightProgress");
    case MacInsightsViewModel::Phase::ready:
    case MacInsightsViewModel::Phase::finished: break;
    }
    return section == MacDashboardSection::heatmap ? QStringLiteral("heatmap")
                                                   : QStringLiteral("insightFiles");
}

bool DashboardPresenter::insightsBusy() const {
    return insights().isBusy();
}

bool DashboardPresenter::insightsCleaning() const {
    return insights().phase() == MacInsightsViewModel::Phase::cleaning;
}

void DashboardPresenter::beginInsightClean(MacInsightFileSection section) {
    if (insights().isBusy() || insights().selectedFiles(section).empty())
        return;
    pendingInsightSection_ = section;
    isShowingInsightCleanConfirmation_ = true;
    emit insightCleanConfirmationChanged();
}

void DashboardPresenter::confirmInsightClean() {
    if (!isShowingInsightCleanConfirmation_)
        return;
    const auto section = pendingInsightSection_;
    isShowingInsightCleanConfirmation_ = false;
    pendingInsightSection_.reset();
    emit insightCleanConfirmationChanged();
    if (section) {
        const KorvaneCopy copy = this->copy();
        insights().cleanSelected(*section, copy.cleanupPartialFailureMessage(),
                                 copy.cleanupCancelledMessage(),
                                 copy.insightSelectionNoLongerEligibleMessage());
    }
}

void DashboardPresenter::cancelInsightClean() {
    if (!isShowingInsightCleanConfirmation_)
        return;
    isShowingInsightCleanConfirmation_ = false;
    pendingInsightSection_.reset();
    emit insightCleanConfirmationChanged();
}

QString DashboardPresenter::insightCleanConfirmationTitle() const {
    return korvane::insightCleanConfirmationTitle(pendingInsightSection_, copy());
}

QString DashboardPresenter::insightCleanConfirmationButtonTitle() const {
    return korvane::insightCleanConfirmationButtonTitle(pendingInsightSection_, copy());
}

QString DashboardPresenter::insightCleanConfirmationMessage() const {
    return korvane::insightCleanConfirmationMessage(pendingInsightSection_, insights(), copy());
}

} // namespace korvane
