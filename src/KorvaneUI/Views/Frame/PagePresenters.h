#pragma once

#include "KorvaneUI/Views/History/RestoreHistoryPresenter.h"
#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"
#include "KorvaneUI/Views/Onboarding/OnboardingPresenter.h"
#include "KorvaneUI/Views/Outcome/BeforeAfterReportPresenter.h"
#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// The presenters of the first-run, access, outcome and restore history pages of one dashboard. They are made
/// on first use and live as long as the dashboard, so that every page that shows them sees the same state.
struct PagePresenterSet {
    AccessPresenter* access = nullptr;
    OnboardingPresenter* onboarding = nullptr;
    CleanupSuccessPresenter* cleanupSuccess = nullptr;
    BeforeAfterReportPresenter* beforeAfterReport = nullptr;
    RestoreHistoryPresenter* restoreHistory = nullptr;
    BeforeAfterReportPresenter* insightBeforeAfterReport = nullptr;
};

/// QML asks it for a page's presenter: `PagePresenters.access(presenter)`.
class PagePresenters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Made the first time; later calls return what was made then.
    static PagePresenterSet of(DashboardPresenter& dashboard);

    Q_INVOKABLE korvane::AccessPresenter* access(korvane::DashboardPresenter* dashboard) const;
    Q_INVOKABLE korvane::OnboardingPresenter* onboarding(korvane::DashboardPresenter* dashboard) const;
    Q_INVOKABLE korvane::CleanupSuccessPresenter*
    cleanupSuccess(korvane::DashboardPresenter* dashboard) const;
    Q_INVOKABLE korvane::BeforeAfterReportPresenter*
    beforeAfterReport(korvane::DashboardPresenter* dashboard) const;
    Q_INVOKABLE korvane::RestoreHistoryPresenter*
    restoreHistory(korvane::DashboardPresenter* dashboard) const;
    /// Of the insight pages' cleanups.
    Q_INVOKABLE korvane::BeforeAfterReportPresenter*
    insightBeforeAfterReport(korvane::DashboardPresenter* dashboard) const;
};

} // namespace korvane
