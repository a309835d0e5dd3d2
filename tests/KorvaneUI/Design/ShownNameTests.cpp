#include "KorvaneUI/Design/ShownName.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(ShownName, AControlCharacterIsWrittenOutAndEverythingElseShowsAsItIs) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"line1\nline2-cache", u"line1\\nline2-cache"},
        {u"tab\tcache", u"tab\\tcache"},
        {u"bell\u0007 and delete\u007F", u"bell\\x07 and delete\\x7F"},
        {u"next line\u0085", u"next line\\u0085"},
        {u"line\u2028separator", u"line\\u2028separator"},
        // An override that would draw "exe.jpg" for a program.
        {u"photo\u202Egpj.exe", u"photo\\u202Egpj.exe"},
        {u"\u2068isolated\u2069", u"\\u2068isolated\\u2069"},
        // What shapes a name stays: the joiners of an emoji sequence, a flag, Arabic and Hebrew.
        {u"👨‍👩‍👧‍👦 🇮🇱", u"👨‍👩‍👧‍👦 🇮🇱"},
        {u"صورة العطلة", u"صورة العطلة"},
        {u"חוזה (1).pdf", u"חוזה (1).pdf"},
        {u"invalid \\xFF byte", u"invalid \\xFF byte"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(shownName(QString::fromUtf16(name)), QString::fromUtf16(shown))
            << QString::fromUtf16(name).toStdString();
    // Two names that differ only in a control character never look alike.
    EXPECT_NE(shownName(u"line1\nA"), shownName(u"line1\rA"));
}

TEST(ShownName, ANameInASentenceStandsInAnIsolate) {
    EXPECT_EQ(isolatedName(u"גיבוי\n"), QString::fromUtf16(u"\u2068גיבוי\\n\u2069"));
    // What is read out is the sentence without the isolates; a name's own, written out, stays.
    EXPECT_EQ(spokenText(QStringLiteral("Moved ") + isolatedName(u"\u2068a\u2069") + u'.'),
              QString::fromUtf16(u"Moved \\u2068a\\u2069."));
}

} // namespace
} // namespace korvane::testing
