#include "KorvaneUI/Copy/AppLanguage.h"

#include "Desktop/PreferredLanguages.h"
#include "Desktop/UserDefaults.h"
#include "Host/Text.h"
#include "Host/UnicodeText.h"
#include "KorvaneUI/Copy/KorvaneLaunchLanguageHint.h"

#include <algorithm>

namespace korvane {
namespace {

bool isRegion(std::string_view piece) {
    std::u32string bases;
    for (const std::string_view character : userPerceivedCharacters(piece)) {
        bases += unicodeScalars(character).front();
    }
    return (bases.size() == 2 && std::ranges::all_of(bases, isLetter)) ||
           (bases.size() == 3 && std::ranges::all_of(bases, isNumber));
}

bool asksForTraditionalChinese(const std::vector<std::string_view>& pieces) {
    if (std::ranges::count(pieces, "hant") > 0) {
        return true;
    }
    if (std::ranges::count(pieces, "hans") > 0) {
        return false;
    }
    const auto region = std::find_if(pieces.begin() + 1, pieces.end(), isRegion);
    return region != pieces.end() && (*region == "tw" || *region == "hk" || *region == "mo");
}

} // namespace

QString nativeName(AppLanguage language) {
    constexpr std::array names{"한국어",   "English", "日本語",   "简体中文",
                               "繁體中文", "Español", "Français", "Deutsch"};
    return names[static_cast<std::size_t>(language)];
}

std::optional<AppLanguage> languageFromLocaleIdentifier(std::string_view identifier) {
    // A POSIX locale carries its encoding and modifier after the name, as in zh_TW.UTF-8 or sr_RS@latin; they
    // are no part of the language, and read as a region they would hide it.
    std::string code = lowercased(identifier.substr(0, identifier.find_first_of(".@")));
    std::ranges::replace(code, '_', '-');
    const auto pieces = split(code, '-');
    if (pieces.empty()) {
        return std::nullopt;
    }
    if (pieces.front() != "zh") {
        return fromRawValue<AppLanguage>(pieces.front());
    }
    return asksForTraditionalChinese(pieces) ? AppLanguage::traditionalChinese
                                             : AppLanguage::simplifiedChinese;
}

AppLanguage firstSupportedLanguage(const std::vector<std::string>& identifiers) {
    for (const std::string& identifier : identifiers) {
        if (const auto language = languageFromLocaleIdentifier(identifier)) {
            return *language;
        }
    }
    return AppLanguage::english;
}

AppLanguage preferredDefaultLanguage() {
    return firstSupportedLanguage(systemPreferredLanguages());
}

AppLanguage currentLanguage(const UserDefaults& defaults,
                            const std::vector<std::string>& preferredLanguages) {
    return KorvaneLaunchLanguageHint::storedLanguage(defaults).value_or(
        firstSupportedLanguage(preferredLanguages));
}

AppLanguage currentLanguage(const UserDefaults& defaults) {
    return currentLanguage(defaults, systemPreferredLanguages());
}

} // namespace korvane
