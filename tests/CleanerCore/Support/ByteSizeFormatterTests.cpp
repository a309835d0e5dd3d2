#include "CleanerCore/Support/ByteSizeFormatter.h"
#include "Support/GermanLocale.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(ByteSizeFormatter, WritesShortTextsWithAPeriod) {
    const GermanLocale german;
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {-1, "en", "0 bytes"},       {1023, "en", "1023 bytes"},   {0, "KO", "0byte"},
        {1024, "ko_KR", "1KB"},      {1126, "de", "1.1 KB"},       {1280, "en", "1.25 KB"},
        {10'240, "en", "10 KB"},     {102'390, "en", "100 KB"},    {1'048'575, "en", "1024 KB"},
        {3LL << 29, "fr", "1.5 GB"}, {INT64_MAX, "en", "8192 PB"},
    };
    for (const auto& [bytes, locale, text] : cases) {
        EXPECT_EQ(ByteSizeFormatter::string(bytes, locale), text);
    }
}

} // namespace
} // namespace korvane::testing
