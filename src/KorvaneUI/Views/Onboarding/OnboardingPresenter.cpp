#include "KorvaneUI/Views/Onboarding/OnboardingPresenter.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"

namespace korvane {
namespace {

bool hasScanAccess(const MacAccessPolicy& policy) {
    return policy.supportsDirectDistributionScans || policy.hasHomeAccessBookmark;
}

} // namespace

OnboardingPresenter::OnboardingPresenter(DashboardPresenter& dashboard, AccessPresenter& access,
                                         QObject* parent)
    : QObject(parent), dashboard_(dashboard), access_(access) {
    connect(&access_, &AccessPresenter::changed, this, &OnboardingPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &OnboardingPresenter::changed);
}

bool OnboardingPresenter::directBuild() const {
    return access_.directBuild();
}

QString OnboardingPresenter::primaryTitle() const {
    return access_.accessPolicy().onboardingScanButtonTitle(dashboard_.appLanguage());
}

QString OnboardingPresenter::primarySymbol() const {
    return hasScanAccess(access_.accessPolicy()) ? QStringLiteral("magnifyingglass")
                                                 : QStringLiteral("lock.open");
}

bool OnboardingPresenter::primaryEnabled() const {
    const MacAccessPolicy policy = access_.accessPolicy();
    return !(policy.isBusy && hasScanAccess(policy));
}

QString OnboardingPresenter::scanFirstNote() const {
    const KorvaneCopy copy(dashboard_.appLanguage());
    return directBuild() ? copy.scanFirstDirectNote() : copy.userSelectedAccessNote();
}

QString OnboardingPresenter::footnote() const {
    const KorvaneCopy copy(dashboard_.appLanguage());
    return directBuild() ? copy.fullDiskAccessFootnote() : copy.setUpLaterNote();
}

QVariantList OnboardingPresenter::languages() const {
    QVariantList languages;
    for (const AppLanguage language : allCases<AppLanguage>()) {
        languages.append(QVariantMap{{QStringLiteral("id"), QString::fromLatin1(rawValue(language))},
                                     {QStringLiteral("name"), nativeName(language)}});
    }
    return languages;
}

int OnboardingPresenter::languageIndex() const {
    return static_cast<int>(dashboard_.appLanguage());
}

void OnboardingPresenter::startScan() {
    dashboard_.completeOnboarding();
}

void OnboardingPresenter::setUpLater() {
    dashboard_.postponeOnboarding();
}

void OnboardingPresenter::chooseLanguage(int index) {
    const auto cases = allCases<AppLanguage>();
    if (index >= 0 && index < static_cast<int>(cases.size())) {
        dashboard_.setLanguage(QString::fromLatin1(rawValue(cases[index])));
    }
}

} // namespace korvane
