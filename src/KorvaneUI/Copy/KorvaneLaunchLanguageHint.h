#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"

/// Whoever downloads Korvane from a page in their own language sees that language at the first launch.
namespace korvane::KorvaneLaunchLanguageHint {

inline constexpr const char* queryItemName = "korvaneLanguage";

/// For a code as people write it: blanks around it, any case, "_" for "-", a region after it.
std::optional<AppLanguage> languageFromCode(std::string_view code);

/// The first language that a query item named `queryItemName`, "lang" or "language" gives.
std::optional<AppLanguage> languageFromDownloadURLs(const std::vector<std::string>& urls);

/// None while no usable choice is stored.
std::optional<AppLanguage> storedLanguage(const UserDefaults& defaults);

/// Unless a choice is stored, stores the download's language, else the build's. Gives what it stored.
std::optional<AppLanguage> seedIfNeeded(UserDefaults& defaults, std::string_view buildDefaultCode,
                                        const std::vector<std::string>& downloadURLs);

} // namespace korvane::KorvaneLaunchLanguageHint
