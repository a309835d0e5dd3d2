#include "Host/LocalizedText.h"

#include <gmock/gmock.h>

namespace korvane::testing {

using ::testing::MatchesRegex;

TEST(LocalizedText, WordsADateInTheGivenLocale) {
    // 2025-05-15 12:00 UTC. The local zone decides the day and the hour.
    const Date date = Date::fromUnixSeconds(1'747'310'400);
    EXPECT_THAT(localizedDateTimeText(date, "de"), MatchesRegex(R"(1[56]\.05\.2025, [0-9]{2}:[0-9]{2})"));
    EXPECT_THAT(localizedDateTimeText(date, "en"), MatchesRegex("May 1[56], 2025.*[AP]M"));
}

TEST(LocalizedText, JoinsAListInTheGivenLocale) {
    EXPECT_EQ(localizedListText({"a", "b", "c"}, "de"), "a, b und c");
    EXPECT_EQ(localizedListText({"a", "b", "c"}, "zh-Hant"), "a、b和c");
    EXPECT_EQ(localizedListText({"a"}, "en"), "a");
    EXPECT_EQ(localizedListText({}, "en"), "");
}

} // namespace korvane::testing
