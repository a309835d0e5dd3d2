#include "KorvaneUI/Views/Frame/PagePresenters.h"

#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/History/RestoreHistoryPresenter.h"
#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"
#include "KorvaneUI/Views/Onboarding/OnboardingPresenter.h"
#include "KorvaneUI/Views/Outcome/BeforeAfterReportPresenter.h"
#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"

#include <QQmlEngine>

#include <memory>

namespace korvane {
namespace {

/// Holds the set as a child of its dashboard.
class PageSetHolder : public QObject {
public:
    explicit PageSetHolder(DashboardPresenter& dashboard) {
        set.access = new AccessPresenter(dashboard, this);
        set.onboarding = new OnboardingPresenter(dashboard, *set.access, this);
        set.cleanupSuccess = new CleanupSuccessPresenter(dashboard, this);
        set.beforeAfterReport = new BeforeAfterReportPresenter(dashboard, this);
        set.restoreHistory = new RestoreHistoryPresenter(dashboard, this);
        set.insightBeforeAfterReport =
            new BeforeAfterReportPresenter(dashboard, BeforeAfterReportPresenter::Source::insights, this);
        for (QObject* presenter : children()) {
            QQmlEngine::setObjectOwnership(presenter, QQmlEngine::CppOwnership);
        }
    }

    PagePresenterSet set;
};

PageSetHolder* holderOf(DashboardPresenter& dashboard) {
    for (QObject* child : dashboard.children()) {
        if (auto* holder = dynamic_cast<PageSetHolder*>(child)) {
            return holder;
        }
    }
    return nullptr;
}

} // namespace

PagePresenterSet PagePresenters::of(DashboardPresenter& dashboard) {
    if (PageSetHolder* holder = holderOf(dashboard)) {
        return holder->set;
    }
    auto holder = std::make_unique<PageSetHolder>(dashboard);
    holder->setParent(&dashboard);
    return holder.release()->set;
}

AccessPresenter* PagePresenters::access(DashboardPresenter* dashboard) const {
    return dashboard ? of(*dashboard).access : nullptr;
}

OnboardingPresenter* PagePresenters::onboarding(DashboardPresenter* dashboard) const {
    return dashboard ? of(*dashboard).onboarding : nullptr;
}

CleanupSuccessPresenter* PagePresenters::cleanupSuccess(DashboardPresenter* dashboard) const {
    return dashboard ? of(*dashboard).cleanupSuccess : nullptr;
}

BeforeAfterReportPresenter* PagePresenters::beforeAfterReport(DashboardPresenter* dashboard) const {
    return dashboard ? of(*dashboard).beforeAfterReport : nullptr;
}

RestoreHistoryPresenter* PagePresenters::restoreHistory(DashboardPresenter* dashboard) const {
    return dashboard ? of(*dashboard).restoreHistory : nullptr;
}

BeforeAfterReportPresenter* PagePresenters::insightBeforeAfterReport(DashboardPresenter* dashboard) const {
    return dashboard ? of(*dashboard).insightBeforeAfterReport : nullptr;
}

} // namespace korvane
