#include "KorvaneUI/Views/IOSGuide/IOSGuidePresenter.h"

#include "KorvaneUI/State/Stores/IOSStorageChecklist.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {

void IOSGuidePresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard_ == dashboard)
        return;
    if (dashboard_)
        disconnect(dashboard_, nullptr, this, nullptr);
    dashboard_ = dashboard;
    if (dashboard_)
        connect(dashboard_, &DashboardPresenter::languageChanged, this, &IOSGuidePresenter::reload);
    reload();
    emit dashboardChanged();
}

void IOSGuidePresenter::reload() {
    const AppLanguage language = dashboard_ ? dashboard_->appLanguage() : AppLanguage::english;
    steps_.clear();
    for (const auto& step : IOSStorageChecklistStep::allSteps({}, language)) {
        steps_.append(QVariantMap{
            {QStringLiteral("id"), QString::fromLatin1(rawValue(step.id))},
            {QStringLiteral("symbol"), QString::fromStdString(step.systemImage)},
            {QStringLiteral("title"), step.title},
            {QStringLiteral("actorTitle"), title(step.actor, language)},
            {QStringLiteral("sourceTitle"), title(step.actionSource, language)},
            {QStringLiteral("isAppleSupported"),
             step.actionSource == IOSStorageChecklistActionSource::appleSupported},
            {QStringLiteral("path"), step.path},
            {QStringLiteral("detail"), step.detail},
            {QStringLiteral("supportedAction"), step.supportedAction},
            {QStringLiteral("safetyNote"), step.safetyNote},
        });
    }
    emit stepsChanged();
}

} // namespace korvane
