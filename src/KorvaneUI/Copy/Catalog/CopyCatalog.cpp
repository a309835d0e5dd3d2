#include "KorvaneUI/Copy/Catalog/CopyCatalog.h"

namespace korvane {
namespace {

QString fixed(QString text, const std::vector<TerminologyFix>& fixes) {
    for (const TerminologyFix& fix : fixes) {
        text.replace(fix.from, fix.to);
    }
    return text;
}

} // namespace

CopyCatalogTables CopyCatalogTables::read(const QString& folder, AppLanguage language) {
    const auto keys = readTextLists(folder + "/keys.json");
    const auto patterns = readTextLists(folder + "/patterns.json");
    const QString languageFolder = folder + '/' + QString::fromUtf8(rawValue(language));
    return {
        .primaryKeys = keys.value("primary"),
        .secondaryKeys = keys.value("secondary"),
        .patterns = patterns.value("sentences") + patterns.value("fragments"),
        .phrases = readTextTable(languageFolder + "/phrases.json"),
        .replacements = readTextTable(languageFolder + "/replacements.json"),
    };
}

CopyCatalog::CopyCatalog(const CopyCatalogTables& tables, const std::vector<TerminologyFix>& fixes) {
    for (const QString& key : tables.secondaryKeys) {
        if (tables.phrases.contains(key)) {
            phrases_.insert(key, fixed(tables.phrases.value(key), fixes));
        }
    }
    // Last, because a key that is in both tables counts as primary.
    for (const QString& key : tables.primaryKeys) {
        if (tables.phrases.contains(key)) {
            phrases_.insert(key, tables.phrases.value(key));
        }
    }
    for (const QString& pattern : tables.patterns) {
        if (tables.replacements.contains(pattern)) {
            templates_.emplace_back(pattern, fixed(tables.replacements.value(pattern), fixes));
        }
    }
}

std::optional<QString> CopyCatalog::lookUp(const QString& english) const {
    if (const auto phrase = phrases_.constFind(english); phrase != phrases_.cend()) {
        return *phrase;
    }
    for (const KorvaneCopyTranslationTemplate& candidate : templates_) {
        if (auto translation = candidate.translate(english)) {
            return translation;
        }
    }
    return std::nullopt;
}

} // namespace korvane
