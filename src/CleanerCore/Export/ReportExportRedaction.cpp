#include "CleanerCore/Export/ReportExportRedaction.h"

#include "Host/Text.h"

namespace korvane {
namespace {

std::string token(const char* prefix, const std::string& value, std::string_view label,
                  ReportExportRedactionMemo::Tokens& tokens) {
    if (value.empty()) {
        return {};
    }
    const auto [known, isNew] = tokens.try_emplace(value);
    if (isNew) {
        known->second = prefix + redactionTokenLabel(label) + '-' + std::to_string(tokens.size()) + '>';
    }
    return known->second;
}

} // namespace

std::string pathRedactionToken(const std::string& value, std::string_view label,
                               ReportExportRedactionMemo& memo) {
    return token("<path:", value, label, memo.pathTokens);
}

std::string nameRedactionToken(const std::string& value, std::string_view label,
                               ReportExportRedactionMemo& memo) {
    return token("<name:", value, label, memo.nameTokens);
}

std::string idRedactionToken(const std::string& value, std::string_view label,
                             ReportExportRedactionMemo& memo) {
    return token("<id:", value, label, memo.idTokens);
}

std::string textRedactionToken(const std::string& value, std::string_view label,
                               ReportExportRedactionMemo& memo) {
    return token("<text:", value, label, memo.textTokens);
}

std::string redactionTokenLabel(std::string_view label) {
    std::string result;
    bool isAfterGap = false;
    for (const char32_t& scalar : unicodeScalars(label)) {
        if (isAlphanumeric(scalar)) {
            result += isAfterGap && !result.empty() ? "-" : "";
            appendLowercased(result, utf8({&scalar, 1}));
        }
        isAfterGap = !isAlphanumeric(scalar);
    }
    return result.empty() ? "item" : result;
}

} // namespace korvane
