#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {

TEST(AppLanguage, FollowsTheStoredChoice) {
    UserDefaults defaults;
    defaults.set(languageStorageKey, "zh-Hant");
    EXPECT_EQ(currentLanguage(defaults), AppLanguage::traditionalChinese);
}

} // namespace korvane::testing
