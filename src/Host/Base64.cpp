#include "Host/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvane {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or -1 for a character outside the alphabet.
constexpr std::array<int, 256> values = [] {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t index = 0; index < alphabet.size(); ++index)
        table[static_cast<unsigned char>(alphabet[index])] = static_cast<int>(index);
    return table;
}();

} // namespace

std::string base64Encoded(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index)
            group = group << 8 | (index < count ? static_cast<unsigned char>(bytes[start + index]) : 0u);
        for (std::size_t index = 0; index < 4; ++index)
            text += index <= count ? alphabet[group >> (18 - 6 * index) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::string> base64Decoded(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t start = 0; start < text.size(); start += 4) {
        const bool last = start + 4 == text.size();
        // Padding only ends the text, and never takes more than two of the last four characters.
        const std::size_t padding =
            last ? (text[start + 3] == '=') + (text[start + 2] == '=' && text[start + 3] == '=') : 0;
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            const int value =
                index < 4 - padding ? values[static_cast<unsigned char>(text[start + index])] : 0;
            if (value < 0)
                return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        for (std::size_t index = 0; index < 3 - padding; ++index)
            bytes += static_cast<char>(group >> (16 - 8 * index) & 0xFF);
        // Bits that the padding drops must be zero, as an encoder writes them.
        if ((group & ((1u << (8 * padding)) - 1)) != 0)
            return std::nullopt;
    }
    return bytes;
}

} // namespace korvane
