#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Shell/KorvaneLaunchFailure.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

namespace korvane::testing {
namespace {

using ::testing::HasSubstr;
using enum SingleInstance::UnusableLock;

// The window is read by someone who may know no English, and the path in it is theirs to act on.
TEST(KorvaneLaunchFailure, EveryReasonIsWordedInEveryLanguageWithItsPath) {
    const QString path = QStringLiteral("/home/mina/.local/share/Korvane/instance.lock");
    for (const auto problem : {folder, link, notAPlainFile}) {
        const QString english =
            KorvaneLaunchFailure::unusableLockMessage(problem, path, AppLanguage::english);
        EXPECT_THAT(english.toStdString(), HasSubstr("Korvane cannot start: its lock " + path.toStdString()));
        for (const AppLanguage language : allCases<AppLanguage>()) {
            if (language == AppLanguage::english)
                continue;
            const QString text = KorvaneLaunchFailure::unusableLockMessage(problem, path, language);
            EXPECT_NE(text, english) << rawValue(language);
            EXPECT_THAT(text.toStdString(), HasSubstr(path.toStdString())) << rawValue(language);
            EXPECT_NE(KorvaneLaunchFailure::unansweredMessage(language),
                      KorvaneLaunchFailure::unansweredMessage(AppLanguage::english))
                << rawValue(language);
        }
    }
}

// The settings belong to the program that runs: a launch that fails reads the language and writes nothing,
// not even the backup that a damaged file would otherwise get.
TEST(KorvaneLaunchFailure, ReadsTheChosenLanguageAndLeavesTheSettingsAlone) {
    TemporaryHome home;
    const HomeLayout layout = home.layout();
    EXPECT_EQ(KorvaneLaunchFailure::language(layout), currentLanguage(UserDefaults()));
    const FileURL settings = UserDefaults::defaultFileURL(layout);
    home.write(settings.relativePath(home.url()), "[General]\nnot a setting\nkorvane.language=ja\n");
    EXPECT_EQ(KorvaneLaunchFailure::language(layout), AppLanguage::japanese);
    EXPECT_EQ(home.names(settings.parent().relativePath(home.url())),
              std::vector<std::string>{"Korvane.conf"});
}

} // namespace
} // namespace korvane::testing
