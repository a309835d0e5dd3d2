#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "Support/Qt/QtTesting.h"

#include <future>

namespace korvane::testing {
namespace {

QStringList sortedOnce(QStringList texts) {
    texts.sort();
    texts.removeDuplicates();
    return texts;
}

void expectComplete(const char* folder, AppLanguage language) {
    SCOPED_TRACE(std::string(folder) + ' ' + std::string(rawValue(language)));
    const auto tables = CopyCatalogTables::read(folder, language);
    EXPECT_FALSE(tables.primaryKeys.isEmpty() || tables.patterns.isEmpty());
    EXPECT_EQ(sortedOnce(tables.phrases.keys()), sortedOnce(tables.primaryKeys + tables.secondaryKeys));
    EXPECT_EQ(sortedOnce(tables.replacements.keys()), sortedOnce(tables.patterns));
    for (const QString& pattern : tables.patterns) {
        EXPECT_TRUE(QRegularExpression(pattern).isValid()) << pattern.toStdString();
    }
}

} // namespace

TEST(CopyTranslation, EveryLanguageWordsEveryKeyAndPattern) {
    for (const AppLanguage language : allCases<AppLanguage>()) {
        expectComplete(hostWordingFolder, language);
        if (language != AppLanguage::korean && language != AppLanguage::english) {
            expectComplete(copyCatalogFolder, language);
        }
    }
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
