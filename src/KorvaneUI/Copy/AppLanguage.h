#pragma once

#include "Host/RawValue.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The codes are also the locale identifiers.
constexpr auto rawValues(AppLanguage) {
    return rawValueList("ko", "en", "ja", "zh-Hans", "zh-Hant", "es", "fr", "de");
}

inline constexpr std::string_view languageStorageKey = "korvane.language";

/// The language's name in itself.
QString nativeName(AppLanguage language);

/// For an identifier as the system reports it: "de-CH", "zh_TW". In Chinese the script outweighs the region.
std::optional<AppLanguage> languageFromLocaleIdentifier(std::string_view identifier);

/// English when none is supported.
AppLanguage firstSupportedLanguage(const std::vector<std::string>& identifiers);

/// The desktop's language, which holds while no choice is stored.
AppLanguage preferredDefaultLanguage();

/// The language in force: the stored choice, else the first supported of the preferred languages.
AppLanguage currentLanguage(const UserDefaults& defaults, const std::vector<std::string>& preferredLanguages);
/// With the desktop's preferred languages.
AppLanguage currentLanguage(const UserDefaults& defaults);

} // namespace korvane
