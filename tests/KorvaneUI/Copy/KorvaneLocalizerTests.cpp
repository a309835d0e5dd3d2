#include "KorvaneUI/Copy/KorvaneLocalizer.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {

TEST(KorvaneLocalizer, EveryLanguageHasEveryKey) {
    for (const AppLanguage language : allCases<AppLanguage>()) {
        SCOPED_TRACE(rawValue(language));
        const TextTable& table = KorvaneLocalizer::bundledTables().at(language);
        EXPECT_EQ(table.size(), std::ssize(allCases<KorvaneI18nKey>()));
        for (const KorvaneI18nKey key : allCases<KorvaneI18nKey>()) {
            SCOPED_TRACE(rawValue(key));
            const QString text = table.value(QString::fromUtf8(rawValue(key)));
            EXPECT_NE(text, "");
            EXPECT_EQ(text.count("{0}"), key == KorvaneI18nKey::homeAccessGrantedStatus ? 1 : 0);
        }
    }
}

TEST(KorvaneLocalizer, FallsBackToEnglishAndThenToTheMarkedKey) {
    const KorvaneLocalizer::Tables tables{
        {AppLanguage::english, {{"language.title", "Language"}, {"settings.language.body", "Choose"}}},
        {AppLanguage::french, {{"language.title", ""}, {"home.access.granted.status", "Accès : {0}"}}},
    };
    const KorvaneLocalizer french(AppLanguage::french, tables);
    EXPECT_EQ(french.string(KorvaneI18nKey::homeAccessGrantedStatus, {"/home/%1{0}"}), "Accès : /home/%1{0}");
    EXPECT_EQ(french.string(KorvaneI18nKey::languageTitle), "Language");
    EXPECT_EQ(french.string(KorvaneI18nKey::settingsLanguageBody), "Choose");
    EXPECT_EQ(french.string(KorvaneI18nKey::macOnboardingSafetyBody),
              "‼️mac.onboarding.safety.body‼️");
    EXPECT_EQ(KorvaneLocalizer(AppLanguage::german, tables).string(KorvaneI18nKey::languageTitle),
              "Language");
}

} // namespace korvane::testing
