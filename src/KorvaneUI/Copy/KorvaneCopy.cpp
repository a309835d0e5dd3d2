#include "KorvaneUI/Copy/KorvaneCopy.h"

#include "CleanerCore/Support/ByteSizeFormatter.h"
#include "Host/LocalizedText.h"
#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "KorvaneUI/Copy/Catalog/Placeholders.h"

#include <algorithm>

namespace korvane {

QString KorvaneCopy::text(const QString& korean, const QString& english) const {
    return language_ == AppLanguage::korean ? hostWording(english, language_).value_or(korean)
                                            : translateCopy(english, language_);
}

QString KorvaneCopy::byteSizeText(qint64 byteCount) const {
    // A size never breaks from its unit at the end of a line.
    return QString::fromStdString(ByteSizeFormatter::string(byteCount, locale())).replace(u' ', QChar::Nbsp);
}

QString KorvaneCopy::dateTimeText(Date date) const {
    return QString::fromStdString(localizedDateTimeText(date, locale()));
}

QString KorvaneCopy::textWithValues(const QString& korean, const QString& english,
                                    const QStringList& values) const {
    const auto holdsLineFeed = [](const QString& value) { return value.contains(u'\n'); };
    if (std::none_of(values.cbegin(), values.cend(), holdsLineFeed))
        return text(fillPlaceholders(korean, values), fillPlaceholders(english, values));
    // A value may be a name that holds a line feed, where the catalog's patterns would see the text end: a
    // character that no text here holds stands in for it, and the line feed comes back after.
    const auto heldAnywhere = [&](QChar character) {
        return korean.contains(character) || english.contains(character) ||
               std::any_of(values.cbegin(), values.cend(),
                           [&](const QString& value) { return value.contains(character); });
    };
    char16_t standIn = 0xE000;
    while (heldAnywhere(QChar(standIn)) && standIn < 0xF8FF)
        ++standIn;
    QStringList standing = values;
    for (QString& value : standing)
        value.replace(u'\n', QChar(standIn));
    return text(fillPlaceholders(korean, standing), fillPlaceholders(english, standing))
        .replace(QChar(standIn), u'\n');
}

QString KorvaneCopy::untranslatedText(const QString& korean, std::string_view english) const {
    const QString englishText = QString::fromUtf8(english);
    return hostWording(englishText, language_)
        .value_or(language_ == AppLanguage::korean ? korean : englishText);
}

QString KorvaneCopy::countedNoun(qint64 count, const QString& singular, const QString& plural) const {
    return translateCopy(count == 1 ? singular : plural, language_);
}

} // namespace korvane
