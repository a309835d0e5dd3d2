#pragma once

#include "Host/RawValue.h"

namespace korvane {

class UserDefaults;

enum class AppLanguage {
    korean,
    english,
    japanese,
    simplifiedChinese,
    traditionalChinese,
    spanish,
    french,
    german,
};

constexpr auto rawValues(AppLanguage) {
    return rawValueList("ko", "en", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de");
}

inline constexpr std::string_view languageStorageKey = "korvane.language";

/// The language in force.
AppLanguage currentLanguage(const UserDefaults& defaults);

} // namespace korvane
