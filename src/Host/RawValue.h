#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

// An enumeration gets its stored texts by declaring, beside it, one text a case in the cases' order:
//
//     constexpr auto rawValues(ScanDepth) { return rawValueList("immediateChildren", "directoryItself"); }
namespace korvane {

template <class... Texts>
constexpr auto rawValueList(Texts... texts) {
    return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

template <class Enum>
concept RawRepresentable = std::is_enum_v<Enum> && requires(Enum value) {
    rawValues(value);
};

template <RawRepresentable Enum>
constexpr std::string_view rawValue(Enum value) {
    return rawValues(value)[static_cast<std::size_t>(value)];
}

template <RawRepresentable Enum>
constexpr auto allCases() {
    std::array<Enum, rawValues(Enum{}).size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        cases[index] = static_cast<Enum>(index);
    }
    return cases;
}

template <RawRepresentable Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view text) {
    for (const Enum value : allCases<Enum>()) {
        if (rawValue(value) == text) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace korvane
