#include "Host/UnicodeText.h"

#include "Host/Text.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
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

std::unique_ptr<const icu::Collator> makeCollator(UColAttribute attribute, UColAttributeValue value) {
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), error));
    check(error);
    collator->setAttribute(attribute, value, error);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, error);
    return collator;
}

// The kana voicing marks are diacritics too, but they make another letter.
bool isAccent(UChar32 scalar) {
    return u_charType(scalar) == U_NON_SPACING_MARK && u_hasBinaryProperty(scalar, UCHAR_DIACRITIC) &&
           scalar != 0x3099 && scalar != 0x309A;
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
    static const auto collator = makeCollator(UCOL_STRENGTH, UCOL_SECONDARY);
    UErrorCode error = U_ZERO_ERROR;
    return collator->compareUTF8(left, right, error) <=> UCOL_EQUAL;
}

std::string naturalSortKey(std::string_view text) {
    static const auto collator = makeCollator(UCOL_NUMERIC_COLLATION, UCOL_ON);
    const auto source = icu::UnicodeString::fromUTF8(text);
    std::string key(collator->getSortKey(source, nullptr, 0), '\0');
    collator->getSortKey(source, reinterpret_cast<std::uint8_t*>(key.data()), static_cast<int>(key.size()));
    return key;
}

std::string searchFolded(std::string_view text) {
    if (isAscii(text)) {
        return lowercased(text);
    }
    UErrorCode error = U_ZERO_ERROR;
    const auto* decomposer = icu::Normalizer2::getNFDInstance(error);
    const auto* composer = icu::Normalizer2::getNFCInstance(error);
    check(error);

    const auto decomposed = decomposer->normalize(icu::UnicodeString::fromUTF8(text).foldCase(), error);
    icu::UnicodeString plain;
    for (int index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        if (const UChar32 scalar = decomposed.char32At(index); !isAccent(scalar)) {
            plain.append(scalar);
        }
    }
    // Composed again, or the syllable "가" would be found inside "각".
    std::string folded;
    composer->normalize(plain, error).toUTF8String(folded);
    check(error);
    return folded;
}

void prepareSearchFolding() {
    UErrorCode error = U_ZERO_ERROR;
    icu::Normalizer2::getNFDInstance(error);
    icu::Normalizer2::getNFCInstance(error);
    check(error);
}

} // namespace korvane
