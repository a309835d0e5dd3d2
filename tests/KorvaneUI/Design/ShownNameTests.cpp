#include "Host/FileURL.h"
#include "KorvaneUI/Design/ShownName.h"

#include <QFont>
#include <QFontMetricsF>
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

// Cut short in any width, a name keeps each of its marks whole or leaves it out, and fits.
TEST(ShownName, ANameCutShortKeepsItsMarksWhole) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    const QString marks[] = {QStringLiteral("\\n"),   QStringLiteral("\\t"),     QStringLiteral("\\xFF"),
                             QStringLiteral("\\xFE"), QStringLiteral("\\u200F"), QStringLiteral("\\u{1D173}"),
                             QStringLiteral("\\\\")};
    const QString drawn = QStringLiteral("first\\nsecond\\tline-\\xFF\\xFE-\\u200F-\\u{1D173}-a\\\\b-end");
    const qreal full = metrics.horizontalAdvance(drawn);
    EXPECT_EQ(elidedName(drawn, font, full + 1), drawn);
    int cuts = 0;
    for (qreal width = 8; width < full; width += 3) {
        const QString cut = elidedName(drawn, font, width);
        const qsizetype ellipsis = cut.indexOf(QChar(u'\u2026'));
        ASSERT_GE(ellipsis, 0) << width;
        EXPECT_LE(metrics.horizontalAdvance(cut), width) << cut.toStdString();
        const QString left = cut.left(ellipsis);
        const QString right = cut.mid(ellipsis + 1);
        ASSERT_TRUE(drawn.startsWith(left) && drawn.endsWith(right)) << cut.toStdString();
        // A piece of a mark at either side of the cut is half of one.
        for (const QString& mark : marks)
            for (qsizetype part = 1; part < mark.size(); ++part) {
                const qsizetype start = drawn.indexOf(mark);
                EXPECT_NE(left.size(), start + part) << cut.toStdString() << " halves " << mark.toStdString();
                EXPECT_NE(drawn.size() - right.size(), start + part)
                    << cut.toStdString() << " halves " << mark.toStdString();
            }
        ++cuts;
    }
    EXPECT_GT(cuts, 40);
}

// "1024x700" keeps its x in the interface font; what is read out has no joiner, as a joiner of the name's own
// is written out.
TEST(ShownName, AnXBetweenDigitsIsDrawnAsAnX) {
    EXPECT_EQ(drawnName(u"render-1024x700-preview"), QString::fromUtf16(u"render-1024\u2060x700-preview"));
    EXPECT_EQ(drawnName(u"3x4x5 x1 1x xx 0xFF"), QString::fromUtf16(u"3\u2060x4\u2060x5 x1 1x xx 0xFF"));
    EXPECT_EQ(spokenText(drawnName(u"1024x700")), QStringLiteral("1024x700"));
    EXPECT_EQ(drawnName(shownName(u"a\u2060b")), QStringLiteral("a\\u2060b"));
}

} // namespace
} // namespace korvane::testing
