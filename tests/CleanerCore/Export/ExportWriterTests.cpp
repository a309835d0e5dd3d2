#include "CleanerCore/Export/CSVWriter.h"
#include "CleanerCore/Export/JSONWriter.h"
#include "Host/JsonCoding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane::testing {
namespace {

TEST(CSVWriter, GuardsFormulasAndThenQuotes) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" \t", " \t"},
        {"a=1", "a=1"},
        {"/=1", "/=1"},
        {"=1", "'=1"},
        {"+1", "'+1"},
        {"-5", "'-5"},
        {" \t@x", "' \t@x"},
        {"\u00A0\u3000\u2028=1", "'\u00A0\u3000\u2028=1"},
        {"\0\x1B\x7F\u009F=1"s, "'\0\x1B\x7F\u009F=1"s},
        {"\xA0=한", "\\xA0=한"},
        {"=A1,B1", "\"'=A1,B1\""},
        {"\r=1", "\"'\r=1\""},
        {"a\n=1", "\"a\n=1\""},
        {"a\",=1", "\"a\"\",=1\""},
        {"a\"b", "\"a\"\"b\""},
    };
    for (const auto& [cell, written] : cases) {
        EXPECT_EQ(csvData({{cell}}), written + '\n');
    }
    EXPECT_EQ(csvData({{"", "a", "", "=b"}, {}, {"c"}}), ",a,,'=b\n\nc\n");
}

TEST(JSONWriter, SortsKeysEscapesSlashesAndTakesAnyBytes) {
    EXPECT_EQ(jsonData({{"z", UINT64_MAX}, {"a", Json::array({"/한\\/b\xFF\""})}}), R"({
  "a": [
    "\/한\\\/b\\xFF\""
  ],
  "z": 18446744073709551615
})");
    EXPECT_THROW(jsonData({{"load", std::nan("")}}), std::domain_error);
}

} // namespace
} // namespace korvane::testing
