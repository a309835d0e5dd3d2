#include "Host/LocalizedText.h"

#include "Host/DateText.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/listformatter.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace korvane {
namespace {

icu::Locale makeLocale(std::string_view identifier) {
    return {std::string(identifier).c_str()};
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

std::string localizedDateTimeText(Date date, std::string_view localeIdentifier) {
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, makeLocale(localeIdentifier)));
    if (!format) {
        return iso8601Text(date);
    }
    icu::UnicodeString text;
    return toUtf8(format->format(date.unixSeconds() * 1000, text));
}

std::string localizedSkeletonDateText(Date date, std::string_view localeIdentifier,
                                      std::string_view skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = makeLocale(localeIdentifier);
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator) {
        return localizedDateTimeText(date, localeIdentifier);
    }
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString::fromUTF8(std::string(skeleton)), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) {
        return localizedDateTimeText(date, localeIdentifier);
    }
    icu::UnicodeString text;
    return toUtf8(format.format(date.unixSeconds() * 1000, text));
}

std::string localizedListText(const std::vector<std::string>& items, std::string_view localeIdentifier) {
    std::vector<icu::UnicodeString> texts;
    texts.reserve(items.size());
    for (const std::string& item : items) {
        texts.push_back(icu::UnicodeString::fromUTF8(item));
    }

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(
        icu::ListFormatter::createInstance(makeLocale(localeIdentifier), status));
    icu::UnicodeString list;
    if (formatter) {
        formatter->format(texts.data(), static_cast<int>(texts.size()), list, status);
    }
    if (U_FAILURE(status)) {
        list.remove();
        for (const icu::UnicodeString& text : texts) {
            list.append(list.isEmpty() ? "" : ", ").append(text);
        }
    }
    return toUtf8(list);
}

} // namespace korvane
