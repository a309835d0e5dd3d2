#include "KorvaneUI/Copy/KorvaneLaunchLanguageHint.h"

#include "Desktop/UserDefaults.h"
#include "Host/Text.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace korvane::KorvaneLaunchLanguageHint {
namespace {

// Looser than a locale identifier's rule: any such piece counts, whatever script stands beside it.
bool isTraditionalChineseCode(std::string_view code) {
    const auto pieces = split(code, '-');
    return !pieces.empty() && pieces.front() == "zh" &&
           std::ranges::any_of(pieces, [](std::string_view piece) {
               return piece == "hant" || piece == "tw" || piece == "hk" || piece == "mo";
           });
}

bool namesLanguage(const QString& itemName) {
    return QStringList{queryItemName, "lang", "language"}.contains(itemName, Qt::CaseInsensitive);
}

} // namespace

std::optional<AppLanguage> languageFromCode(std::string_view code) {
    std::string normalized = lowercased(trimmed(code));
    std::ranges::replace(normalized, '_', '-');
    if (isTraditionalChineseCode(normalized)) {
        return AppLanguage::traditionalChinese;
    }
    const std::string language = normalized.substr(0, normalized.find('-'));
    return language == "zh" ? AppLanguage::simplifiedChinese : fromRawValue<AppLanguage>(language);
}

std::optional<AppLanguage> languageFromDownloadURLs(const std::vector<std::string>& urls) {
    for (const std::string& text : urls) {
        const QUrl url(QString::fromStdString(text));
        if (!url.isValid()) {
            continue;
        }
        for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            if (const auto language = languageFromCode(value.toStdString());
                language && namesLanguage(name)) {
                return language;
            }
        }
    }
    return std::nullopt;
}

std::optional<AppLanguage> storedLanguage(const UserDefaults& defaults) {
    return languageFromCode(defaults.string(languageStorageKey).value_or(""));
}

std::optional<AppLanguage> seedIfNeeded(UserDefaults& defaults, std::string_view buildDefaultCode,
                                        const std::vector<std::string>& downloadURLs) {
    if (storedLanguage(defaults)) {
        return std::nullopt;
    }
    auto language = languageFromDownloadURLs(downloadURLs);
    if (!language) {
        language = languageFromCode(buildDefaultCode);
    }
    if (!language) {
        return std::nullopt;
    }
    try {
        defaults.set(languageStorageKey, rawValue(*language));
    } catch (const FileError&) {
        // A hint is not worth stopping the launch for; the next launch tries again.
        return std::nullopt;
    }
    return language;
}

} // namespace korvane::KorvaneLaunchLanguageHint
