#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "Support/Qt/QtTesting.h"

#include <cstdlib>

namespace korvane::testing {
namespace {

using enum AppLanguage;

// Qt reads the environment once, so each desktop needs a process of its own.
[[noreturn]] void exitWithLanguageOfDesktop(const char* lang, const char* priorityList) {
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang);
    qputenv("LANGUAGE", priorityList);
    std::_Exit(static_cast<int>(currentLanguage(UserDefaults())));
}

} // namespace

TEST(AppLanguage, MapsLocaleIdentifiers) {
    const std::vector<std::pair<std::optional<AppLanguage>, std::vector<const char*>>> cases{
        {simplifiedChinese,
         {"zh", "zh_hans", "zh-CN", "zh-SG", "zh-Hans-TW", "zh-419-TW", "zh-CN-TW", "zh_CN.GB18030",
          "zh_SG.UTF-8"}},
        {traditionalChinese,
         {"ZH-HANT", "zh_TW", "zh-hk", "zh--MO", "zh-Hant-CN", "zh-Latn-TW", "zh-yue-HK", "zh_TW.UTF-8",
          "zh_HK.Big5HKSCS", "zh_MO@euro", "zh_TW.UTF-8@radical"}},
        {english, {"EN", "en_US_POSIX", "en_GB.UTF-8", "en_US.ISO-8859-1"}},
        {german, {"de-CH", "de_DE@euro", "de_AT.UTF-8@euro"}},
        {spanish, {"es-419"}},
        {korean, {"ko-KR", "ko_KR.EUC-KR"}},
        {std::nullopt,
         {"", "-", "C", "C.UTF-8", "POSIX", ".UTF-8", "@latin", "sr_RS@latin", "pt_BR.UTF-8", "pt-BR",
          "yue-HK", "english", " en"}},
    };
    for (const auto& [language, identifiers] : cases) {
        for (const char* identifier : identifiers) {
            EXPECT_EQ(languageFromLocaleIdentifier(identifier), language) << identifier;
        }
    }
}

TEST(AppLanguage, TakesTheStoredChoiceThenThePreferredLanguagesThenEnglish) {
    UserDefaults defaults;
    EXPECT_EQ(currentLanguage(defaults, {"pt-PT", "it"}), english);
    EXPECT_EQ(currentLanguage(defaults, {"pt-PT", "zh-Hant-HK", "en"}), traditionalChinese);

    defaults.set(languageStorageKey, "pt");
    EXPECT_EQ(currentLanguage(defaults, {"pt-BR", "ja-JP"}), japanese);
    EXPECT_EQ(defaults.string(languageStorageKey), "pt");

    defaults.set(languageStorageKey, " fr_CA ");
    EXPECT_EQ(currentLanguage(defaults, {"ja"}), french);

    for (const AppLanguage language : allCases<AppLanguage>()) {
        defaults.set(languageStorageKey, rawValue(language));
        EXPECT_EQ(currentLanguage(defaults), language);
    }
}

TEST(AppLanguageDeathTest, FollowsTheDesktop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<std::tuple<const char*, const char*, AppLanguage>> desktops{
        {"zh_TW.UTF-8", "", traditionalChinese},  {"zh_HK.UTF-8", "", traditionalChinese},
        {"zh_CN.UTF-8", "", simplifiedChinese},   {"de_AT.UTF-8", "", german},
        {"pt_BR.UTF-8", "pt_BR:ja:en", japanese}, {"C", "", english},
    };
    for (const auto& [lang, priorityList, language] : desktops) {
        EXPECT_EXIT(exitWithLanguageOfDesktop(lang, priorityList),
                    ::testing::ExitedWithCode(static_cast<int>(language)), "")
            << lang;
    }
}

} // namespace korvane::testing
