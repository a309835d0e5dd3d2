#include "KorvaneUI/Views/Onboarding/AccessPresenter.h"
#include "KorvaneUI/Views/Onboarding/OnboardingPresenter.h"
#include "KorvaneUI/Views/PageFixture.h"

#include <fstream>

namespace korvane::testing {
namespace {

struct OnboardingTest : PageTest {
    OnboardingPresenter& onboarding() { return *pages().onboarding; }
    bool completed() { return dashboard->onboardingCompleted(); }
    std::optional<std::string> storedFlag() const {
        return defaults->string("korvane.macOnboardingCompleted.v1");
    }
};

TEST_F(OnboardingTest, DirectBuildScansAtOnceAndEndsOnTheCleanupSection) {
    oldFiles({".cache/a"});
    EXPECT_EQ(onboarding().primaryTitle(), "Start Scan");
    EXPECT_EQ(onboarding().primarySymbol(), "magnifyingglass");
    EXPECT_EQ(onboarding().scanFirstNote(),
              "You can scan without a home-folder picker. Unreadable paths appear in the results.");
    EXPECT_TRUE(onboarding().primaryEnabled());

    onboarding().startScan();
    EXPECT_TRUE(completed());
    EXPECT_EQ(storedFlag(), "true");
    EXPECT_EQ(dashboard->selectedSection(), MacDashboardSection::cleanup);
    EXPECT_EQ(scansStarted, 1);
    EXPECT_TRUE(pickerStarts.empty());
}

TEST_F(OnboardingTest, DirectBuildWaitsWhileTheCleanerIsBusy) {
    oldFiles({".cache/a"});
    pages();
    dashboard->startCleanupScan();
    ASSERT_TRUE(model().isBusy());
    EXPECT_FALSE(onboarding().primaryEnabled());
    onboarding().startScan();
    EXPECT_FALSE(completed());
    EXPECT_EQ(scansStarted, 1);
}

TEST_F(OnboardingTest, AnotherBuildAsksForTheHomeFolderFirst) {
    becomeAnotherBuild();
    EXPECT_EQ(onboarding().primaryTitle(), "Grant Access and Start Scan");
    EXPECT_EQ(onboarding().primarySymbol(), "lock.open");
    EXPECT_EQ(onboarding().footnote(), KorvaneCopy().setUpLaterNote());

    onboarding().startScan();
    EXPECT_THAT(pickerStarts, ElementsAre(home.url()));
    EXPECT_FALSE(completed());
    EXPECT_EQ(scansStarted, 0);

    pickedFolder = home.url();
    onboarding().startScan();
    EXPECT_TRUE(completed());
    EXPECT_EQ(scansStarted, 1);
    EXPECT_TRUE(pages().access->hasHomeAccessBookmark());
    EXPECT_EQ(onboarding().primaryTitle(), "Start Scan");
}

TEST_F(OnboardingTest, AnotherBuildOffersTheGrantWhileBusy) {
    becomeAnotherBuild();
    oldFiles({".cache/a"});
    model().startScan();
    ASSERT_TRUE(model().isBusy());
    EXPECT_TRUE(onboarding().primaryEnabled());
}

TEST_F(OnboardingTest, SetUpLaterOnlyEndsTheFirstRun) {
    oldFiles({".cache/a"});
    pages();
    const auto section = dashboard->selectedSection();
    onboarding().setUpLater();
    EXPECT_TRUE(completed());
    EXPECT_EQ(storedFlag(), "true");
    EXPECT_EQ(scansStarted, 0);
    EXPECT_EQ(model().phase(), Phase::idle);
    EXPECT_EQ(dashboard->selectedSection(), section);
}

TEST_F(OnboardingTest, AFullDiskDoesNotHoldTheUserOnTheFirstScreen) {
    // The settings' folder is a file, so nothing can be saved there.
    home.write("blocked", "");
    defaults = std::make_shared<UserDefaults>(home.url("blocked/Korvane.conf"));
    onboarding().setUpLater();
    EXPECT_TRUE(completed());
    EXPECT_FALSE(dashboard->settingsError().isEmpty());
    EXPECT_TRUE(dashboard->alertShown()) << "the failure is said on screen";
}

TEST_F(OnboardingTest, TheLanguageMenuStoresTheChoiceAndRewordsTheScreen) {
    const QVariantList languages = onboarding().languages();
    ASSERT_EQ(languages.size(), 8);
    EXPECT_EQ(languages[2].toMap()["name"], "日本語");

    onboarding().chooseLanguage(2);
    EXPECT_EQ(defaults->string("korvane.language"), "ja");
    EXPECT_EQ(onboarding().languageIndex(), 2);

    onboarding().chooseLanguage(0);
    EXPECT_EQ(onboarding().primaryTitle(), "스캔 시작");
    onboarding().chooseLanguage(99);
    EXPECT_EQ(defaults->string("korvane.language"), "ko");
}

} // namespace
} // namespace korvane::testing
