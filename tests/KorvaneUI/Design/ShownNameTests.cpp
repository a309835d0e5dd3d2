#include "Host/FileURL.h"
#include "KorvaneUI/Design/ShownName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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
        // Invisible format characters: a direction mark, a zero-width space, a word joiner, a byte-order
        // mark.
        {u"\u200FRLM-start-cache", u"\\u200FRLM-start-cache"},
        {u"zwsp\u200Bname", u"zwsp\\u200Bname"},
        {u"word\u2060joiner\uFEFF", u"word\\u2060joiner\\uFEFF"},
        {u"soft\u00ADhyphen", u"soft\\u00ADhyphen"},
        // Outside the first plane, in braces, so that a hex digit after it reads apart.
        {u"beam\U0001D1731", u"beam\\u{1D173}1"},
        // A flag of a region, written with tags, and a Persian name with its non-joiner stay whole.
        {u"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         u"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
        {u"می\u200Cخواهم", u"می\u200Cخواهم"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(shownName(QString::fromUtf16(name)), QString::fromUtf16(shown))
            << QString::fromUtf16(name).toStdString();
    // Two names that differ only in a control character never look alike.
    EXPECT_NE(shownName(u"line1\nA"), shownName(u"line1\rA"));
}

// What FileURL makes of a name's bytes, then drawn: no two names read alike, whatever bytes they hold.
TEST(ShownName, NoTwoNamesAreDrawnAlike) {
    const std::string names[] = {
        "a\xFF\xFE",
        "a\\xFF\\xFE",
        "a\\\xFF\xFE",
        "a\\\\xFF\\xFE",
        "line\nA",
        "line\\nA",
        "line\\\nA",
        "\xE2\x80\x8F"
        "cache",
        "\\u200Fcache",
        "cache",
        "zwsp\xE2\x80\x8Bname",
        "zwspname",
        "back\\",
        "back\\\\",
        "\\",
        "\\\\",
        "\\\\\\",
        "tab\t",
        "tab\\t",
        "C:\\Users",
    };
    std::map<QString, std::string> drawn;
    for (const std::string& name : names) {
        const QString shown = shownName(QString::fromStdString(FileURL("/" + name).displayName()));
        const auto [place, isNew] = drawn.emplace(shown, name);
        EXPECT_TRUE(isNew) << name << " and " << place->second << " are both drawn " << shown.toStdString();
    }
    // A backslash that starts no mark is drawn as it is.
    EXPECT_EQ(shownName(QString::fromStdString(FileURL("/C:\\Users").displayName())),
              QStringLiteral("C:\\Users"));
}

TEST(ShownName, ANameInASentenceStandsInAnIsolate) {
    EXPECT_EQ(isolatedName(u"גיבוי\n"), QString::fromUtf16(u"\u2068גיבוי\\n\u2069"));
    // What is read out is the sentence without the isolates; a name's own, written out, stays.
    EXPECT_EQ(spokenText(QStringLiteral("Moved ") + isolatedName(u"\u2068a\u2069") + u'.'),
              QString::fromUtf16(u"Moved \\u2068a\\u2069."));
}

} // namespace
} // namespace korvane::testing
