#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Copy/KorvaneDownloadAttribution.h"
#include "KorvaneUI/Copy/KorvaneLaunchLanguageHint.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <sys/xattr.h>

namespace korvane::testing {

using enum AppLanguage;
using namespace KorvaneLaunchLanguageHint;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LaunchLanguageHint, ReadsCodesAsPeopleWriteThem) {
    const std::vector<std::pair<std::optional<AppLanguage>, std::vector<const char*>>> cases{
        {korean, {" ko\n", "ko-KR"}},
        {english, {"EN", "en_US"}},
        {simplifiedChinese, {"zh", "zh-", "zh-Hans", "zh-CN", "zh-TWN"}},
        {traditionalChinese, {"zh_TW", "zh-mo", "zh-Hant-CN", "zh-Hans-TW"}},
        {std::nullopt, {"", "  ", "pt-BR", "eng", "zhx", "-de"}},
    };
    for (const auto& [language, codes] : cases) {
        for (const char* code : codes) {
            EXPECT_EQ(languageFromCode(code), language) << code;
        }
    }
}

TEST(LaunchLanguageHint, TakesTheFirstQueryItemThatNamesASupportedLanguage) {
    EXPECT_EQ(languageFromDownloadURLs({"https://a.test/?LANGUAGE=fr%2DCA&lang=ja"}), french);
    EXPECT_EQ(languageFromDownloadURLs({"https://a.test/?lang&lang=xx&korvanelanguage=de"}), german);
    EXPECT_EQ(languageFromDownloadURLs({"https://a.test/?language=pt", "https://b.test/?lang=ja"}), japanese);
    EXPECT_EQ(languageFromDownloadURLs({"https://[/?lang=de", "https://a.test/de?locale=de#lang=de", ""}),
              std::nullopt);
}

TEST(LaunchLanguageHint, SeedsOnlyWhileNoUsableChoiceIsStored) {
    const std::vector<std::string> urls{"https://a.test/?lang=ko"};
    UserDefaults defaults;
    EXPECT_EQ(seedIfNeeded(defaults, "", {}), std::nullopt);
    EXPECT_EQ(defaults.string(languageStorageKey), std::nullopt);

    EXPECT_EQ(seedIfNeeded(defaults, "zh_TW", {}), traditionalChinese);
    EXPECT_EQ(defaults.string(languageStorageKey), "zh-Hant");

    defaults.set(languageStorageKey, "FR-ca");
    EXPECT_EQ(seedIfNeeded(defaults, "de", urls), std::nullopt);
    EXPECT_EQ(defaults.string(languageStorageKey), "FR-ca");

    defaults.set(languageStorageKey, "pt");
    EXPECT_EQ(seedIfNeeded(defaults, "de", urls), korean);
    EXPECT_EQ(defaults.string(languageStorageKey), "ko");
}

TEST(LaunchLanguageHint, SettingsThatCannotBeWrittenDoNotStopTheLaunch) {
    const TemporaryHome home;
    UserDefaults defaults(home.url("config/Korvane.conf"));
    home.file("config");
    EXPECT_EQ(seedIfNeeded(defaults, "de", {}), std::nullopt);
}

TEST(DownloadAttribution, ReadsWhatTheBrowserRecordedOnTheExecutable) {
    using KorvaneDownloadAttribution::downloadURLs;
    const TemporaryHome home;
    const FileURL executable = home.file("korvane");
    const auto record = [&](const char* name, std::string_view value) {
        return setxattr(executable.path().c_str(), name, value.data(), value.size(), 0) == 0;
    };
    EXPECT_THAT(downloadURLs(executable), IsEmpty());
    EXPECT_THAT(downloadURLs(home.url("missing")), IsEmpty());

    if (!record("user.xdg.referrer.url", "https://a.test/?lang=ja")) {
        GTEST_SKIP() << "The temporary folder's file system has no extended attributes";
    }
    ASSERT_TRUE(record("user.xdg.origin.url", "https://b.test/korvane"));
    EXPECT_THAT(downloadURLs(home.link("link", executable)),
                ElementsAre("https://b.test/korvane", "https://a.test/?lang=ja"));

    for (const char* unusable : {"", "\xFF"}) {
        ASSERT_TRUE(record("user.xdg.origin.url", unusable));
        EXPECT_THAT(downloadURLs(executable), ElementsAre("https://a.test/?lang=ja"));
    }
}

} // namespace korvane::testing
