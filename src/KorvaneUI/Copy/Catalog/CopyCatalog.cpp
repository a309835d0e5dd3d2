#include "KorvaneUI/Copy/Catalog/CopyCatalog.h"

namespace korvane {
namespace {

QString fixed(QString text, const std::vector<TerminologyFix>& fixes) {
    for (const TerminologyFix& fix : fixes) {
        text.replace(fix.from, fix.to);
    }
    return text;
}

// A language's table is the shared one with its own removals and additions, kept under
// "<code>.<table>.removed" and "<code>.<table>.added".
QStringList membersOf(const QHash<QString, QStringList>& keys, const QString& code, const QString& table) {
    const QStringList removed = keys.value(code + '.' + table + ".removed");
    QStringList members;
    for (const QString& key : keys.value(table)) {
        if (!removed.contains(key)) {
            members.append(key);
        }
    }
    return members + keys.value(code + '.' + table + ".added");
}

// A language may order its own sentences ("<code>.sentences"). The patterns under "last" are so general that
// they would catch texts meant for a later, more specific pattern, and half translate them.
QStringList patternsOf(const QHash<QString, QStringList>& patterns, const QString& code) {
    const QString ownSentences = code + ".sentences";
    const QStringList sentences =
        patterns.contains(ownSentences) ? patterns.value(ownSentences) : patterns.value("sentences");
    const QStringList last = patterns.value("last");
    QStringList ordered;
    for (const QString& pattern : sentences + patterns.value("fragments")) {
        if (!last.contains(pattern)) {
            ordered.append(pattern);
        }
    }
    ordered += last;
    // A pattern in both lists answers from the first, so the second copy is never reached.
    ordered.removeDuplicates();
    return ordered;
}

bool hasText(const TextTable& table, const QString& key) {
    const auto found = table.constFind(key);
    // A blank may stand for nothing in a language that joins its words without one.
    return found != table.cend() && (!found->isEmpty() || key.trimmed().isEmpty());
}

} // namespace

CopyCatalogTables CopyCatalogTables::read(const QString& folder, AppLanguage language) {
    const auto keys = readTextLists(folder + "/keys.json");
    const QString code = QString::fromUtf8(rawValue(language));
    const QString languageFolder = folder + '/' + code;
    return {
        .primaryKeys = membersOf(keys, code, "primary"),
        .secondaryKeys = membersOf(keys, code, "secondary"),
        .patterns = patternsOf(readTextLists(folder + "/patterns.json"), code),
        .phrases = readTextTable(languageFolder + "/phrases.json"),
        .replacements = readTextTable(languageFolder + "/replacements.json"),
    };
}

CopyCatalog::CopyCatalog(const CopyCatalogTables& tables, const std::vector<TerminologyFix>& fixes) {
    for (const QString& key : tables.secondaryKeys) {
        if (hasText(tables.phrases, key)) {
            phrases_.insert(key, fixed(tables.phrases.value(key), fixes));
        }
    }
    // Last, because a key that is in both tables counts as primary.
    for (const QString& key : tables.primaryKeys) {
        if (hasText(tables.phrases, key)) {
            phrases_.insert(key, tables.phrases.value(key));
        }
    }
    for (const QString& pattern : tables.patterns) {
        if (hasText(tables.replacements, pattern)) {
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
