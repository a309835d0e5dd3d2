#include "CleanerCore/Support/ByteSizeFormatter.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/Text.h"

#include <array>

namespace korvane::ByteSizeFormatter {
namespace {

std::string numberText(double value) {
    if (value >= 100) {
        return fixedText(value, 0);
    }
    std::string text = fixedText(value, value >= 10 ? 1 : 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

std::string string(std::int64_t byteCount, std::string_view localeIdentifier) {
    const bool isKorean = lowercased(localeIdentifier).starts_with("ko");
    if (byteCount < 1024) {
        return std::to_string(atLeastZero(byteCount)) + (isKorean ? "byte" : " bytes");
    }

    constexpr std::array units{"KB", "MB", "GB", "TB", "PB"};
    double value = static_cast<double>(byteCount) / 1024;
    std::size_t unit = 0;
    for (; value >= 1024 && unit + 1 < units.size(); ++unit) {
        value /= 1024;
    }
    return numberText(value) + (isKorean ? "" : " ") + units[unit];
}

} // namespace korvane::ByteSizeFormatter
