#include "KorvaneUI/Views/Outcome/BeforeAfterReportPresenter.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {

BeforeAfterReportPresenter::BeforeAfterReportPresenter(DashboardPresenter& dashboard, QObject* parent)
    : QObject(parent), dashboard_(dashboard) {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    connect(dependencies.cleanerViewModel.get(), &CleanerViewModel::resultsChanged, this,
            &BeforeAfterReportPresenter::refresh);
    connect(dependencies.auditRecorder.get(), &CleanupAuditRecorder::changed, this,
            &BeforeAfterReportPresenter::refresh);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &BeforeAfterReportPresenter::refresh);
    refresh();
}

void BeforeAfterReportPresenter::refresh() {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    const KorvaneCopy copy(dashboard_.appLanguage());
    const auto report = latestCleanupImpactReport(dependencies.auditRecorder->auditEntries(),
                                                  CleanupAuditSource::cleanupDashboard);
    const auto& result = dependencies.cleanerViewModel->lastCleanResult();
    lastCleanup_ = result ? std::optional(LastCleanupSummary::of(*result, report, copy)) : std::nullopt;
    figures_ = report ? std::optional(BeforeAfterFigures::of(*report, copy)) : std::nullopt;
    emit changed();
}

} // namespace korvane
