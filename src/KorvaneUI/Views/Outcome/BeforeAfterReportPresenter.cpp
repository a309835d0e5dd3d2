#include "KorvaneUI/Views/Outcome/BeforeAfterReportPresenter.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {

BeforeAfterReportPresenter::BeforeAfterReportPresenter(DashboardPresenter& dashboard, Source source,
                                                       QObject* parent)
    : QObject(parent), dashboard_(dashboard), source_(source) {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    if (source_ == Source::cleanup)
        connect(dependencies.cleanerViewModel.get(), &CleanerViewModel::resultsChanged, this,
                &BeforeAfterReportPresenter::refresh);
    else
        connect(dependencies.insightsViewModel.get(), &MacInsightsViewModel::lastCleanResultChanged, this,
                &BeforeAfterReportPresenter::refresh);
    connect(dependencies.auditRecorder.get(), &CleanupAuditRecorder::changed, this,
            &BeforeAfterReportPresenter::refresh);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &BeforeAfterReportPresenter::refresh);
    refresh();
}

void BeforeAfterReportPresenter::refresh() {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    const KorvaneCopy copy(dashboard_.appLanguage());
    const bool insights = source_ == Source::insights;
    const auto report = latestCleanupImpactReport(dependencies.auditRecorder->auditEntries(),
                                                  insights ? CleanupAuditSource::macInsights
                                                           : CleanupAuditSource::cleanupDashboard);
    const auto& result = insights ? dependencies.insightsViewModel->lastCleanResult()
                                  : dependencies.cleanerViewModel->lastCleanResult();
    lastCleanup_ = result ? std::optional(LastCleanupSummary::of(*result, report, copy)) : std::nullopt;
    figures_ = report ? std::optional(BeforeAfterFigures::of(*report, copy)) : std::nullopt;
    emit changed();
}

} // namespace korvane
