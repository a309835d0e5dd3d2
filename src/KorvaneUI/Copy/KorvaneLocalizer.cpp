#include "KorvaneUI/Copy/KorvaneLocalizer.h"

#include "KorvaneUI/Copy/Catalog/Placeholders.h"

namespace korvane {

const KorvaneLocalizer::Tables& KorvaneLocalizer::bundledTables() {
    static const Tables tables = [] {
        Tables read;
        for (const AppLanguage language : allCases<AppLanguage>()) {
            read[language] =
                readTextTable(":/translations/strings/" + QString::fromUtf8(rawValue(language)) + ".json");
        }
        return read;
    }();
    return tables;
}

QString KorvaneLocalizer::string(KorvaneI18nKey key, const QStringList& arguments) const {
    return fillPlaceholders(lookUp(QString::fromUtf8(rawValue(key))), arguments);
}

QString KorvaneLocalizer::lookUp(const QString& key) const {
    for (const AppLanguage language : {language_, AppLanguage::english}) {
        const auto table = tables_.find(language);
        if (QString text = table == tables_.end() ? QString() : table->second.value(key); !text.isEmpty()) {
            return text;
        }
    }
    const QString mark = "\u203C\uFE0F";
    return mark + key + mark;
}

} // namespace korvane
