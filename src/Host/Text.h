#pragma once

#include <concepts>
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

/// A name or path for people to read: valid UTF-8 that no other name shares. As `displayText`, but a
/// backslash that could be read as the start of a mark (`\xFF`, `\n`, `\u200F`, `\u{1D173}`) is written `\\`,
/// so the bytes FF and the text "\xFF" never read alike. Apply it to a name's bytes once, never to its
/// result.
std::string nameText(std::string_view bytes);

/// A character that a name shows as a mark rather than as itself: a control character, a line or paragraph
/// separator, and an invisible format character (a direction mark, a zero-width space, an isolate), save the
/// joiners and tags that emoji and scripts are written with.
bool isMarkedInNames(char32_t scalar);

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
// The pieces point into the text, so a text that goes at the end of the statement cannot be split.
template <std::same_as<std::string> Text>
std::vector<std::string_view> split(Text&& text, char separator,
                                    EmptyPieces emptyPieces = EmptyPieces::drop) = delete;

/// As `%.*f` writes it in the C locale.
std::string fixedText(double value, int decimals);

/// The whole text as a number in the given base, without a sign.
std::optional<unsigned long long> parseUnsigned(std::string_view digits, int base = 10);

enum class LetterCase { lower, upper };
/// Two hexadecimal digits a byte.
std::string hexText(std::string_view bytes, LetterCase letterCase);

} // namespace korvane
