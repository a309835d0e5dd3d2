#include "Host/Uuid.h"

#include "Host/JsonCoding.h"
#include "Host/Text.h"

#include <cstdlib>

namespace korvane {
namespace {

constexpr std::array<std::size_t, 4> hyphenPositions{8, 13, 18, 23};

} // namespace

Uuid Uuid::random() {
    Uuid id;
    arc4random_buf(id.bytes.data(), id.bytes.size());
    id.bytes[6] = (id.bytes[6] & 0x0F) | 0x40; // version 4
    id.bytes[8] = (id.bytes[8] & 0x3F) | 0x80; // variant 1
    return id;
}

std::optional<Uuid> Uuid::fromString(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    Uuid id;
    std::size_t position = 0;
    for (auto& byte : id.bytes) {
        if (std::count(hyphenPositions.begin(), hyphenPositions.end(), position) && text[position++] != '-') {
            return std::nullopt;
        }
        const auto value = parseUnsigned(text.substr(position, 2), 16);
        if (!value) {
            return std::nullopt;
        }
        byte = static_cast<std::uint8_t>(*value);
        position += 2;
    }
    return id;
}

std::string Uuid::uuidString() const {
    std::string text =
        hexText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, LetterCase::upper);
    for (const std::size_t position : hyphenPositions) {
        text.insert(position, 1, '-');
    }
    return text;
}

void to_json(Json& json, const Uuid& id) {
    json = id.uuidString();
}

void from_json(const Json& json, Uuid& id) {
    const auto decoded = Uuid::fromString(decode<std::string>(json));
    if (!decoded) {
        throw DecodingError("Expected a UUID");
    }
    id = *decoded;
}

} // namespace korvane
