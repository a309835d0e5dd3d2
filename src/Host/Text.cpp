#include "Host/Text.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace korvane {
namespace {

// Calls `visit(scalar, bytes)` for each character; the scalar is negative for bytes that are not one.
template <class Visit>
void forEachScalar(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        UChar32 scalar = 0;
        U8_NEXT(bytes, position, text.size(), scalar);
        visit(scalar, text.substr(start, position - start));
    }
}

bool hasCategory(char32_t scalar, std::uint32_t mask) {
    return (U_GET_GC_MASK(static_cast<UChar32>(scalar)) & mask) != 0;
}

} // namespace

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
}

bool isValidUtf8(std::string_view bytes) {
    bool isValid = true;
    forEachScalar(bytes, [&](UChar32 scalar, std::string_view) { isValid = isValid && scalar >= 0; });
    return isValid;
}

std::string displayText(std::string_view bytes) {
    if (isAscii(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    forEachScalar(bytes, [&](UChar32 scalar, std::string_view piece) {
        if (scalar >= 0) {
            text += piece;
            return;
        }
        for (const char& byte : piece) {
            text += "\\x" + hexText({&byte, 1}, LetterCase::upper);
        }
    });
    return text;
}

bool isMarkedInNames(char32_t scalar) {
    if (scalar < 0x20 || (scalar >= 0x7F && scalar <= 0x9F) || scalar == 0x2028 || scalar == 0x2029) {
        return true;
    }
    const bool joinerOrTag = scalar == 0x200C || scalar == 0x200D || (scalar >= 0xE0020 && scalar <= 0xE007F);
    return !joinerOrTag && hasCategory(scalar, U_GC_CF_MASK);
}

std::string nameText(std::string_view bytes) {
    if (bytes.find('\\') == std::string_view::npos) {
        return displayText(bytes);
    }
    // Pieces first, so that a backslash knows what follows it.
    std::vector<std::pair<UChar32, std::string_view>> pieces;
    forEachScalar(bytes, [&](UChar32 scalar, std::string_view piece) { pieces.emplace_back(scalar, piece); });
    std::string text;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto [scalar, piece] = pieces[index];
        if (scalar < 0) {
            for (const char& byte : piece) {
                text += "\\x" + hexText({&byte, 1}, LetterCase::upper);
            }
            continue;
        }
        text += piece;
        if (scalar == '\\' && index + 1 < pieces.size()) {
            const UChar32 next = pieces[index + 1].first;
            constexpr std::string_view markLetters = "\\xuntr";
            if (next < 0 ||
                (next < 0x80 && markLetters.find(static_cast<char>(next)) != std::string_view::npos) ||
                isMarkedInNames(static_cast<char32_t>(next))) {
                text += '\\';
            }
        }
    }
    return text;
}

std::u32string unicodeScalars(std::string_view text) {
    std::u32string scalars;
    forEachScalar(text, [&](UChar32 scalar, std::string_view) {
        scalars += scalar < 0 ? U'\uFFFD' : static_cast<char32_t>(scalar);
    });
    return scalars;
}

std::string utf8(std::u32string_view scalars) {
    std::string text;
    for (const char32_t scalar : scalars) {
        std::array<char, U8_MAX_LENGTH> bytes{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, scalar);
        text.append(bytes.data(), length);
    }
    return text;
}

bool isWhitespace(char32_t scalar) {
    return (scalar >= U'\t' && scalar <= U'\r') || scalar == 0x85 || hasCategory(scalar, U_GC_Z_MASK);
}

bool isLetter(char32_t scalar) {
    return u_isUAlphabetic(static_cast<UChar32>(scalar)) != 0;
}

bool isLowercaseLetter(char32_t scalar) {
    return u_isULowercase(static_cast<UChar32>(scalar)) != 0;
}

bool isNumber(char32_t scalar) {
    return hasCategory(scalar, U_GC_N_MASK);
}

bool isAlphanumeric(char32_t scalar) {
    return hasCategory(scalar, U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK);
}

std::string lowercased(std::string_view text) {
    std::string result;
    appendLowercased(result, text);
    return result;
}

void appendLowercased(std::string& target, std::string_view text) {
    // A walk lower-cases every name it meets, and nearly all of them are ASCII.
    if (isAscii(text)) {
        target += text;
        std::transform(text.rbegin(), text.rend(), target.rbegin(), [](char letter) {
            return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        });
        return;
    }
    icu::StringByteSink<std::string> sink(&target);
    UErrorCode error = U_ZERO_ERROR;
    icu::CaseMap::utf8ToLower("", 0, {text.data(), static_cast<std::int32_t>(text.size())}, sink, nullptr,
                              error);
}

std::string_view trimmed(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    forEachScalar(text, [&](UChar32 scalar, std::string_view piece) {
        if (scalar < 0 || !isWhitespace(static_cast<char32_t>(scalar))) {
            begin = begin ? begin : piece.data();
            end = piece.data() + piece.size();
        }
    });
    return begin ? std::string_view(begin, end) : std::string_view();
}

std::vector<std::string_view> split(std::string_view text, char separator, EmptyPieces emptyPieces) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || emptyPieces == EmptyPieces::keep) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string fixedText(double value, int decimals) {
    constexpr std::size_t longestWholePart = 312;
    std::string text(longestWholePart + decimals, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return {text.data(), result.ptr};
}

std::optional<unsigned long long> parseUnsigned(std::string_view digits, int base) {
    unsigned long long value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string hexText(std::string_view bytes, LetterCase letterCase) {
    const std::string_view digits = letterCase == LetterCase::upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace korvane
