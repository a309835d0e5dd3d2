#include "Host/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

namespace korvane {
namespace {

void check(UErrorCode error) {
    if (U_FAILURE(error)) {
        throw std::runtime_error(std::string("Unicode data is not available: ") + u_errorName(error));
    }
}

std::unique_ptr<const icu::Collator> makeCollator() {
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), error));
    check(error);
    collator->setAttribute(UCOL_STRENGTH, UCOL_SECONDARY, error);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, error);
    return collator;
}

} // namespace

std::string canonicalForm(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(error);
    check(error);
    std::string result;
    icu::StringByteSink<std::string> sink(&result);
    normalizer->normalizeUTF8(0, text, sink, nullptr, error);
    return result;
}

std::vector<std::string_view> userPerceivedCharacters(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::LocalUTextPointer bytes(utext_openUTF8(nullptr, text.data(), std::ssize(text), &error));
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), error));
    check(error);
    breaks->setText(bytes.getAlias(), error);

    std::vector<std::string_view> characters;
    for (int start = 0, end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next()) {
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

std::weak_ordering compareIgnoringCase(std::string_view left, std::string_view right) {
    static const auto collator = makeCollator();
    UErrorCode error = U_ZERO_ERROR;
    return collator->compareUTF8(left, right, error) <=> UCOL_EQUAL;
}

} // namespace korvane
