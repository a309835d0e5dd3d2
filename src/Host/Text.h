#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text. Nothing here depends on the process locale.
namespace korvane {

bool isAscii(std::string_view text);
bool isValidUtf8(std::string_view bytes);

/// Valid UTF-8 for any bytes: one that belongs to no character is shown as `\xFF`.
std::string displayText(std::string_view bytes);

/// A byte that belongs to no character becomes U+FFFD.
std::u32string unicodeScalars(std::string_view text);
std::string utf8(std::u32string_view scalars);

bool isWhitespace(char32_t scalar);
bool isLetter(char32_t scalar);
bool isLowercaseLetter(char32_t scalar);
bool isNumber(char32_t scalar);
/// A letter, a mark or a number.
bool isAlphanumeric(char32_t scalar);

/// Bytes that belong to no character are kept.
std::string lowercased(std::string_view text);
void appendLowercased(std::string& target, std::string_view text);

/// Without the white space and line breaks at both ends.
std::string_view trimmed(std::string_view text);

enum class EmptyPieces { drop, keep };
std::vector<std::string_view> split(std::string_view text, char separator,
                                    EmptyPieces emptyPieces = EmptyPieces::drop);

/// As `%.*f` writes it in the C locale.
std::string fixedText(double value, int decimals);

/// The whole text as a number in the given base, without a sign.
std::optional<unsigned long long> parseUnsigned(std::string_view digits, int base = 10);

enum class LetterCase { lower, upper };
/// Two hexadecimal digits a byte.
std::string hexText(std::string_view bytes, LetterCase letterCase);

} // namespace korvane
