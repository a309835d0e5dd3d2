#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/Copy/Catalog/CopyResources.h"

#include <map>

namespace korvane {

enum class KorvaneI18nKey {
    languageTitle,
    macOnboardingLanguageTitle,
    macOnboardingLanguageBody,
    macOnboardingSafetyTitle,
    macOnboardingSafetyBody,
    settingsLanguageBody,
    /// Takes the folder's path.
    homeAccessGrantedStatus,
};

constexpr auto rawValues(KorvaneI18nKey) {
    return rawValueList("language.title", "mac.onboarding.language.title", "mac.onboarding.language.body",
                        "mac.onboarding.safety.title", "mac.onboarding.safety.body", "settings.language.body",
                        "home.access.granted.status");
}

/// The few texts that are kept by key, in resources/translations/strings.
class KorvaneLocalizer {
public:
    using Tables = std::map<AppLanguage, TextTable>;

    static const Tables& bundledTables();

    /// The tables must outlive the localizer.
    explicit KorvaneLocalizer(AppLanguage language, const Tables& tables = bundledTables())
        : language_(language), tables_(tables) {}

    /// With the arguments in place of "{0}", "{1}"... A text that the language lacks is given in English,
    /// and one that English lacks too as its key between two marks.
    QString string(KorvaneI18nKey key, const QStringList& arguments = {}) const;

private:
    QString lookUp(const QString& key) const;

    AppLanguage language_;
    const Tables& tables_;
};

} // namespace korvane
