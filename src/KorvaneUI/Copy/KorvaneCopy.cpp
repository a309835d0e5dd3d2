#include "KorvaneUI/Copy/KorvaneCopy.h"

#include "CleanerCore/Support/ByteSizeFormatter.h"
#include "Host/LocalizedText.h"
#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "KorvaneUI/Copy/Catalog/Placeholders.h"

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
    return text(fillPlaceholders(korean, values), fillPlaceholders(english, values));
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
