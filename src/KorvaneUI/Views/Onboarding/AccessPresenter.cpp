#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"

#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {

AccessPresenter::AccessPresenter(DashboardPresenter& dashboard, QObject* parent)
    : QObject(parent), dashboard_(dashboard) {
    const MacCleanerDashboardDependencies& dependencies = dashboard_.dependencies();
    HomeAccessBookmarkStore* bookmarks = dependencies.homeAccessBookmarkStore.get();
    connect(&dashboard_, &DashboardPresenter::routeChanged, this, &AccessPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::fullDiskAccessStatusChanged, this, &AccessPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &AccessPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::onboardingCompletedChanged, this, &AccessPresenter::changed);
    connect(bookmarks, &SettingsStore::lastErrorMessageChanged, this, &AccessPresenter::changed);
}

MacAccessPolicy AccessPresenter::accessPolicy() const {
    return dashboard_.accessPolicy();
}

bool AccessPresenter::directBuild() const {
    return dashboard_.isDirectDistribution();
}

bool AccessPresenter::hasHomeAccessBookmark() const {
    return dashboard_.dependencies().homeAccessBookmarkStore->bookmark().has_value();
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
    return KorvaneCopy(dashboard_.appLanguage()).skippedForAccessNotice(dashboard_.permissionSkippedCount());
}

void AccessPresenter::performPrimaryAccessAction() {
    if (accessPolicy().showsAccessButton()) {
        dashboard_.pressAccessButton();
    }
}

void AccessPresenter::scanAgain() {
    if (canStartCleanupScan()) {
        dashboard_.startCleanupScan();
    }
}

} // namespace korvane
