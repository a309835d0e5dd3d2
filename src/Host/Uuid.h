#pragma once

#include "Host/Json.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Ordered as its text is.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    static Uuid random();
    /// The 8-4-4-4-12 form, in either letter case.
    static std::optional<Uuid> fromString(std::string_view text);
    /// The 8-4-4-4-12 form, in upper case.
    std::string uuidString() const;

    auto operator<=>(const Uuid&) const = default;
};

void to_json(Json& json, const Uuid& id);
void from_json(const Json& json, Uuid& id);

} // namespace korvane
