#include "Host/TextComparison.h"

#include "Host/Text.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <memory>
#include <stdexcept>

namespace korvane {
namespace {

void check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU failed: ") + u_errorName(status));
    }
}

std::unique_ptr<const icu::Collator> makeNaturalCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    check(status);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    check(status);
    return collator;
}

// The kana voicing marks are diacritics too, but they make another letter.
bool isAccent(UChar32 scalar) {
    return u_charType(scalar) == U_NON_SPACING_MARK && u_hasBinaryProperty(scalar, UCHAR_DIACRITIC) &&
           scalar != 0x3099 && scalar != 0x309A;
}

} // namespace

std::string naturalSortKey(std::string_view text) {
    static const auto collator = makeNaturalCollator();
    const auto source = icu::UnicodeString::fromUTF8(text);
    std::string key(collator->getSortKey(source, nullptr, 0), '\0');
    collator->getSortKey(source, reinterpret_cast<std::uint8_t*>(key.data()), static_cast<int>(key.size()));
    return key;
}

std::string searchFolded(std::string_view text) {
    if (isAscii(text)) {
        return lowercased(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto* decomposer = icu::Normalizer2::getNFDInstance(status);
    const auto* composer = icu::Normalizer2::getNFCInstance(status);
    check(status);

    const auto decomposed = decomposer->normalize(icu::UnicodeString::fromUTF8(text).foldCase(), status);
    icu::UnicodeString plain;
    for (int index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        if (const UChar32 scalar = decomposed.char32At(index); !isAccent(scalar)) {
            plain.append(scalar);
        }
    }
    // Composed again, or the syllable "가" would be found inside "각".
    std::string folded;
    composer->normalize(plain, status).toUTF8String(folded);
    check(status);
    return folded;
}

} // namespace korvane
