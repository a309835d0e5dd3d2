#include "Host/JsonCoding.h"
#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "Support/Qt/QtTesting.h"

#include <QDirIterator>
#include <QFile>

#include <future>
#include <set>

namespace korvane::testing {
namespace {

bool isTableDriven(AppLanguage language) {
    return language != AppLanguage::korean && language != AppLanguage::english;
}

// A JSON object that names a key twice reads as if it named it once, so the files are read again for that.
std::vector<std::string> repeatedKeys(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<std::set<std::string>> objects;
    std::vector<std::string> repeated;
    const Json::parser_callback_t notice = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            objects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            objects.pop_back();
        } else if (event == Json::parse_event_t::key &&
                   !objects.back().insert(parsed.get<std::string>()).second) {
            repeated.push_back(parsed.get<std::string>());
        }
        return true;
    };
    EXPECT_FALSE(Json::parse(file.readAll().toStdString(), notice).is_discarded()) << path.toStdString();
    return repeated;
}

QStringList repeatedIn(const QStringList& texts) {
    QStringList repeated;
    QSet<QString> seen;
    for (const QString& text : texts) {
        if (seen.contains(text)) {
            repeated.append(text);
        }
        seen.insert(text);
    }
    return repeated;
}

QSet<int> placeholdersIn(const QString& replacement) {
    QSet<int> numbers;
    static const QRegularExpression placeholder(R"(\{(\d+)\})");
    for (auto match = placeholder.globalMatch(replacement); match.hasNext();) {
        numbers.insert(match.next().captured(1).toInt());
    }
    return numbers;
}

// A group that follows a letter holds an English ending ("day(.*?)"), which another language may leave out.
bool mayBeLeftOut(const QString& pattern, int group) {
    static const QRegularExpression groups(R"((?<!\\)\((?!\?))");
    auto match = groups.globalMatch(pattern);
    for (int index = 0; match.hasNext(); ++index) {
        const auto found = match.next();
        if (index == group) {
            return found.capturedStart() > 0 && pattern[found.capturedStart() - 1].isLetter();
        }
    }
    return false;
}

void expectNoRepeatedKeys(const char* folder, AppLanguage language) {
    const QString languageFolder = QString(folder) + '/' + QString::fromUtf8(rawValue(language));
    for (const QString& file : {QString(folder) + "/keys.json", QString(folder) + "/patterns.json",
                                languageFolder + "/phrases.json", languageFolder + "/replacements.json"}) {
        EXPECT_THAT(repeatedKeys(file), ::testing::IsEmpty()) << file.toStdString();
    }
}

void expectPlaceholdersOf(const QString& pattern, const QString& replacement) {
    SCOPED_TRACE(pattern.toStdString() + " -> " + replacement.toStdString());
    const QRegularExpression expression(pattern);
    ASSERT_TRUE(expression.isValid());
    const QSet<int> used = placeholdersIn(replacement);
    for (const int number : used) {
        EXPECT_LT(number, expression.captureCount());
    }
    // A replacement of "{0}" alone keeps only what precedes the text's own appendix.
    if (replacement != "{0}") {
        for (int group = 0; group < expression.captureCount(); ++group) {
            EXPECT_TRUE(used.contains(group) || mayBeLeftOut(pattern, group))
                << "leaves out {" << group << "}";
        }
    }
}

QSet<QString> keysOf(const CopyCatalogTables& tables) {
    return QSet<QString>(tables.primaryKeys.begin(), tables.primaryKeys.end()) +
           QSet<QString>(tables.secondaryKeys.begin(), tables.secondaryKeys.end());
}

// French sets a space that does not break before ":", ";", "?" and "!": a line never starts with one.
void expectFixedSpacesBeforePunctuation(const CopyCatalogTables& french) {
    static const QRegularExpression breaking(QStringLiteral(" [:;?!]"));
    for (const TextTable* table : {&french.phrases, &french.replacements})
        for (const QString& text : table->values())
            EXPECT_FALSE(text.contains(breaking)) << text.toStdString();
}

// Every key and pattern in a language's tables, each with a text, and the product's name in each.
void expectWholeCatalog(AppLanguage language) {
    SCOPED_TRACE(rawValue(language));
    expectNoRepeatedKeys(copyCatalogFolder, language);
    const auto tables = CopyCatalogTables::read(copyCatalogFolder, language);
    if (language == AppLanguage::french)
        expectFixedSpacesBeforePunctuation(tables);
    EXPECT_THAT(repeatedIn(tables.primaryKeys), ::testing::IsEmpty());
    EXPECT_THAT(repeatedIn(tables.secondaryKeys), ::testing::IsEmpty());
    const QSet<QString> keys = keysOf(tables);
    EXPECT_GT(keys.size(), 1000);
    for (const QString& key : keys) {
        const QString text = tables.phrases.value(key);
        EXPECT_TRUE(!text.isEmpty() || key.trimmed().isEmpty()) << "no text for " << key.toStdString();
        EXPECT_TRUE(!key.contains("Korvane") || text.contains("Korvane")) << key.toStdString();
    }
    for (const QString& key : tables.phrases.keys()) {
        EXPECT_TRUE(keys.contains(key)) << "unknown key " << key.toStdString();
    }
    const QSet<QString> patterns(tables.patterns.begin(), tables.patterns.end());
    EXPECT_GT(patterns.size(), 200);
    for (const QString& pattern : tables.replacements.keys()) {
        EXPECT_TRUE(patterns.contains(pattern)) << "unknown pattern " << pattern.toStdString();
    }
    for (const QString& pattern : tables.patterns) {
        const QString replacement = tables.replacements.value(pattern);
        EXPECT_FALSE(replacement.isEmpty()) << "no replacement for " << pattern.toStdString();
        EXPECT_TRUE(!pattern.contains("Korvane") || replacement.contains("Korvane")) << pattern.toStdString();
        expectPlaceholdersOf(pattern, replacement);
    }
}

// A rewording of what this host lacks is in all eight languages; a text of our own is in the six that the
// catalog serves, since Korean and English have it in the code.
void expectWholeHostWording() {
    std::vector<CopyCatalogTables> languages;
    for (const AppLanguage language : allCases<AppLanguage>()) {
        expectNoRepeatedKeys(hostWordingFolder, language);
        languages.push_back(CopyCatalogTables::read(hostWordingFolder, language));
    }
    const auto wordedIn = [&](const QString& english, TextTable CopyCatalogTables::*table) {
        QStringList codes;
        for (const AppLanguage language : allCases<AppLanguage>()) {
            const TextTable& texts = languages[static_cast<std::size_t>(language)].*table;
            if (texts.contains(english) && (!texts.value(english).isEmpty() || english.trimmed().isEmpty())) {
                codes.append(QString::fromUtf8(rawValue(language)));
            }
        }
        return codes;
    };
    QStringList everyLanguage, tableDriven;
    for (const AppLanguage language : allCases<AppLanguage>()) {
        everyLanguage.append(QString::fromUtf8(rawValue(language)));
        if (isTableDriven(language)) {
            tableDriven.append(QString::fromUtf8(rawValue(language)));
        }
    }
    expectFixedSpacesBeforePunctuation(languages[static_cast<std::size_t>(AppLanguage::french)]);
    const CopyCatalogTables& shared = languages.front();
    const QSet<QString> keys = keysOf(shared);
    for (const QString& key : keys) {
        const QStringList codes = wordedIn(key, &CopyCatalogTables::phrases);
        EXPECT_TRUE(codes == everyLanguage || codes == tableDriven)
            << key.toStdString() << ": " << codes.join(' ').toStdString();
    }
    for (const QString& pattern : shared.patterns) {
        const QStringList codes = wordedIn(pattern, &CopyCatalogTables::replacements);
        EXPECT_TRUE(codes == everyLanguage || codes == tableDriven)
            << pattern.toStdString() << ": " << codes.join(' ').toStdString();
    }
    for (const CopyCatalogTables& language : languages) {
        for (const QString& key : language.phrases.keys()) {
            EXPECT_TRUE(keys.contains(key)) << "unknown key " << key.toStdString();
        }
        for (const QString& pattern : language.replacements.keys()) {
            EXPECT_TRUE(shared.patterns.contains(pattern)) << "unknown pattern " << pattern.toStdString();
            expectPlaceholdersOf(pattern, language.replacements.value(pattern));
        }
    }
}

// The English text that a pattern was written for, with "12" for each value.
QString sampleOf(QString pattern) {
    static const QRegularExpression group(R"(\((\.\*\?|\.\+\?|\.\+|\[0-9\]\+)\))");
    pattern = pattern.sliced(1).chopped(1).replace(group, "12").replace("\\n", "\n");
    static const QRegularExpression escape(R"(\\(.))", QRegularExpression::DotMatchesEverythingOption);
    return pattern.replace(escape, "\\1");
}

// The text a pattern asks for, apart from the values and the parentheses that some leave unmatched.
qsizetype literalLength(const QString& pattern) {
    return sampleOf(pattern).remove("12").remove('(').remove(')').size();
}

} // namespace

TEST(CopyTranslation, EveryLanguageWordsEveryKeyAndPattern) {
    expectWholeHostWording();
    for (const AppLanguage language : allCases<AppLanguage>()) {
        if (isTableDriven(language)) {
            expectWholeCatalog(language);
        }
    }
}

TEST(CopyTranslation, NoGeneralPatternCatchesTheTextOfAMoreSpecificOne) {
    for (const AppLanguage language : allCases<AppLanguage>()) {
        if (!isTableDriven(language)) {
            continue;
        }
        SCOPED_TRACE(rawValue(language));
        const QStringList patterns = CopyCatalogTables::read(copyCatalogFolder, language).patterns;
        std::vector<QRegularExpression> expressions(patterns.begin(), patterns.end());
        for (qsizetype index = 0; index < patterns.size(); ++index) {
            const QString sample = sampleOf(patterns[index]);
            ASSERT_TRUE(expressions[index].match(sample).hasMatch()) << sample.toStdString();
            const auto first = std::ranges::find_if(expressions, [&](const QRegularExpression& expression) {
                return expression.match(sample).hasMatch();
            });
            EXPECT_GE(literalLength(first->pattern()), literalLength(patterns[index]))
                << first->pattern().toStdString() << " catches " << sample.toStdString();
        }
    }
}

TEST(CopyTranslation, WordsCountsAsEachLanguageDoes) {
    const std::vector<std::tuple<AppLanguage, QString, QString>> cases{
        {AppLanguage::french, "3 days ago", "il y a 3 jours"},
        {AppLanguage::german, "3 days ago", "vor 3 Tagen"},
        {AppLanguage::japanese, "3 days ago", "3 日前"},
        {AppLanguage::french, "1 day ago", "il y a 1 jour"},
        {AppLanguage::french, "12 items", "12 éléments"},
        // A count is no first half of a German compound, as "Cache items" is.
        {AppLanguage::german, "13 items", "13 Elemente"},
        {AppLanguage::german, "Cache items", "Cache-Elemente"},
        {AppLanguage::german, "2 duplicate groups · 5 files", "2 doppelte Gruppen · 5 Dateien"},
        {AppLanguage::japanese, "12 of 40 reviewed", "40 件中 12 件を確認しました"},
        // French agrees the participle with its noun, so the noun is named.
        {AppLanguage::french, "1 of 7 reviewed", "Étapes examinées : 1 sur 7"},
        {AppLanguage::japanese, "2d 5h", "2 日 5 時間"},
        {AppLanguage::german, "2d 5h", "2 T 5 Std."},
        {AppLanguage::german, "Light", "Hell"},
        {AppLanguage::japanese, "CPU", "CPU"},
        {AppLanguage::english, "3 days ago", "3 days ago"},
    };
    for (const auto& [language, english, expected] : cases) {
        EXPECT_EQ(translateCopy(english, language), expected)
            << rawValue(language) << ' ' << english.toStdString();
    }
    // An English plural ending is no German or Japanese one.
    for (const AppLanguage language : {AppLanguage::german, AppLanguage::japanese}) {
        for (const QString text :
             {"Next safety review reminder in 3 days.",
              "4 GB in project build/cache candidates across 3 projects. Review 2 older hints first."}) {
            const QString translation = translateCopy(text, language);
            EXPECT_NE(translation, text);
            for (const char* pasted : {"Tags", "Projekts", "Projekte s", "ältere s", "日s", "トs", "件s"}) {
                EXPECT_FALSE(translation.contains(pasted)) << translation.toStdString();
            }
        }
    }
    // The general templates come last, so these reach their own.
    EXPECT_THAT(translateCopy("found across 12 items", AppLanguage::french).toStdString(),
                ::testing::Not(::testing::HasSubstr("found")));
    EXPECT_THAT(translateCopy("Caches, 3 GB to 5 GB", AppLanguage::french).toStdString(),
                ::testing::Not(::testing::HasSubstr(" to ")));
}

TEST(CopyTranslation, ServesSeveralThreadsFromItsFirstUse) {
    const std::vector<std::pair<AppLanguage, QString>> expected{
        {AppLanguage::french, "il y a 3 jours"}, {AppLanguage::german, "vor 3 Tagen"},
        {AppLanguage::japanese, "3 日前"},       {AppLanguage::english, "3 days ago"},
        {AppLanguage::korean, "3 days ago"},
    };
    std::array<std::future<void>, 4> workers;
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (const auto& [language, text] : expected) {
                EXPECT_EQ(translateCopy("3 days ago", language), text);
                EXPECT_EQ(translateCopy("No such text", language), "No such text");
            }
        });
    }
}

} // namespace korvane::testing
