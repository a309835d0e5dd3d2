#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

namespace korvane::testing {

using Template = KorvaneCopyTranslationTemplate;
using ::testing::IsEmpty;

TEST(CopyCatalog, AsksThePhrasesAndThenTheTemplatesInOrder) {
    const CopyCatalog catalog({
        .primaryKeys = {"Open Trash", "Open Settings"},
        .secondaryKeys = {" "},
        .patterns = {"^Open (.+?$", "^Open S(.+?)$", "^Open (.+?)$", "^(.+?) items$"},
        .phrases = {{"Open Trash", "Papierkorb öffnen"}, {" ", ""}},
        .replacements = {{"^Open (.+?$", "broken"},
                         {"^Open (.+?)$", "{0} öffnen"},
                         {"^(.+?) items$", "{0} Objekte"}},
    });
    EXPECT_EQ(catalog.lookUp("Open Trash"), "Papierkorb öffnen");
    EXPECT_EQ(catalog.lookUp("Open Settings"), "Settings öffnen");
    EXPECT_EQ(catalog.lookUp("Open 3 items"), "3 items öffnen");
    EXPECT_EQ(catalog.lookUp("3 items"), "3 Objekte");
    EXPECT_EQ(catalog.lookUp(" "), "");
    EXPECT_EQ(catalog.lookUp("open trash"), std::nullopt);
    EXPECT_EQ(catalog.lookUp("Open a\nb"), std::nullopt);
}

TEST(CopyCatalog, TerminologyFixesSparePrimaryPhrasesAndTheUsersOwnNames) {
    const CopyCatalog catalog(
        {
            .primaryKeys = {"Both"},
            .secondaryKeys = {"Both", "Light"},
            .patterns = {"^Light: (.+?)$"},
            .phrases = {{"Both", "Licht"}, {"Light", "Licht"}},
            .replacements = {{"^Light: (.+?)$", "Licht: {0}"}},
        },
        copyTerminologyFixes(AppLanguage::german));
    EXPECT_EQ(catalog.lookUp("Both"), "Licht");
    EXPECT_EQ(catalog.lookUp("Light"), "Hell");
    EXPECT_EQ(catalog.lookUp("Light: /home/a/Lichtbilder"), "Hell: /home/a/Lichtbilder");
}

TEST(CopyTemplate, FillsItsReplacementInOnePass) {
    EXPECT_EQ(Template("^(.+?), size (.+?)$", "{0}, Größe {1}").translate("a{1}%2, size 3 KB"),
              "a{1}%2, Größe 3 KB");
    EXPECT_EQ(Template("^(.*?) day(.*?)$", "{0} jour{1}").translate("1 day"), "1 jour");
    EXPECT_EQ(Template("^(.*?) day(.*?)$", "{0} Tagen").translate("3 days"), "3 Tagen");
    EXPECT_EQ(Template("^(a)?(b)$", "{0}{{1}}{2}{}{1").translate("b"), "{0}{b}{2}{}{1");
    EXPECT_EQ(Template("^" + QString("(.)").repeated(11) + "$", "{10}{1}").translate("abcdefghijk"), "kb");
}

TEST(CopyTemplate, RulesOutATextThatLacksItsLiteralText) {
    const Template label(R"(^Run\ (.*?),\ (.*?)\ succeeded,\ (.*?)\ failed(.*?)\.$)", "");
    EXPECT_TRUE(label.mayMatch(u"Run a, 1 succeeded, 2 failed."));
    for (const QString text : {"Run a, b, c, d, e, f.", "Run a, 2 failed, 1 succeeded, b.",
                               "A Run a, 1 succeeded, 2 failed.", "Run a, 1 succeeded, 2 failed. b"}) {
        EXPECT_FALSE(label.mayMatch(text)) << text.toStdString();
    }
}

TEST(CopyTemplate, TheLiteralTestNeverHidesAMatch) {
    const std::vector<std::pair<const char*, const char*>> matches{
        {R"(^Quit\ \((.+?)\)\ ·\ 5%$)", "Quit (3) · 5%"},
        {R"(^(.+?)\n\nPreview:\ (.+?)$)", "a\n\nPreview: b"},
        {"^Gone\\.\\\n(.+?)$", "Gone.\n/a"},
        {"^(.+?) items$", "3 items\n"},
        {"^a(.*?)(.*?)a$", "aa"},
        {"^fixed$", "fixed"},
        {"^items?$", "item"},
        {"^a|b$", "b"},
        {R"(^\d days$)", "3 days"},
        {"^(?i)open$", "OPEN"},
        {"^([)]x)y$", ")xy"},
        {"^((a)b|c)d$", "cd"},
        {R"(^5\$)", "5$ each"},
        {"days", "3 days ago"},
    };
    for (const auto& [pattern, text] : matches) {
        EXPECT_EQ(Template(pattern, "hit").translate(text), "hit") << pattern;
    }
}

TEST(CopyCatalogTables, ReadsAFolderAndTakesADamagedFileAsEmpty) {
    const TemporaryHome home;
    home.write("keys.json", R"({"primary": ["a"], "secondary": ["b"]})");
    home.write("patterns.json", R"({"fragments": ["^f$"], "sentences": ["^z$", "^s$"]})");
    home.write("fr/phrases.json", R"({"a": "é"})");
    home.write("de/phrases.json", R"({"a": "x", "b": 1})");
    home.write("de/replacements.json", "{");
    const QString folder = QString::fromStdString(home.url().path());

    const auto french = CopyCatalogTables::read(folder, AppLanguage::french);
    EXPECT_EQ(french.secondaryKeys, QStringList{"b"});
    EXPECT_EQ(french.patterns, (QStringList{"^z$", "^s$", "^f$"}));
    EXPECT_EQ(CopyCatalog(french).lookUp("a"), "é");

    const auto german = CopyCatalogTables::read(folder, AppLanguage::german);
    EXPECT_THAT(german.phrases.keys(), IsEmpty());
    EXPECT_THAT(german.replacements.keys(), IsEmpty());
}

} // namespace korvane::testing
