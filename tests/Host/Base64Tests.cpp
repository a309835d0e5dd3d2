#include "Host/Base64.h"

#include <gtest/gtest.h>

namespace korvane::testing {

TEST(Base64, KeepsEveryByteAndRefusesOtherTexts) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encoded(bytes), text);
        EXPECT_EQ(base64Decoded(text), bytes);
    }
    for (const char* text :
         {"Zg", "=", "====", "Z=g=", "Zg==Zg==", " Zg==", "    ", "Zm8*", "Zh==", "Zm9=", "Zg=a"}) {
        EXPECT_EQ(base64Decoded(text), std::nullopt) << text;
    }
}

} // namespace korvane::testing
