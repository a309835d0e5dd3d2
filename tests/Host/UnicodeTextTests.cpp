#include "Host/UnicodeText.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace korvane::testing {

TEST(UnicodeText, OrdersNamesAsPeopleDo) {
    std::vector<std::string> names = {"build 10", "zebra", "Build 9", "Émile", "alpha", "build 9"};
    std::ranges::sort(names, {}, naturalSortKey);
    EXPECT_THAT(names, ::testing::ElementsAre("alpha", "build 9", "Build 9", "build 10", "Émile", "zebra"));
}

TEST(UnicodeText, FoldsCaseAndAccentsButKeepsOtherLettersApart) {
    EXPECT_EQ(searchFolded("CACHÉ"), "cache");
    EXPECT_EQ(searchFolded("cache\u0301"), "cache");
    EXPECT_EQ(searchFolded("Straße"), searchFolded("STRASSE"));
    EXPECT_EQ(searchFolded("\u1100\u1161\u11A8"), "각");
    EXPECT_EQ(searchFolded("각").find(searchFolded("가")), std::string::npos);
    EXPECT_NE(searchFolded("パス"), searchFolded("バス"));
}

} // namespace korvane::testing
