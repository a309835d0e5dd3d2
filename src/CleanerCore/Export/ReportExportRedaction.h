#pragma once

#include "Host/RawValue.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace korvane {

enum class ReportExportPrivacyMode { full, redacted };

constexpr auto rawValues(ReportExportPrivacyMode) {
    return rawValueList("full", "redacted");
}

/// The tokens given out during one export, so that a value gets the same one wherever it appears.
struct ReportExportRedactionMemo {
    using Tokens = std::unordered_map<std::string, std::string>;

    Tokens pathTokens;
    Tokens nameTokens;
    Tokens idTokens;
    Tokens textTokens;
};

// Each gives a token such as "<path:label-1>", numbered for its kind. An empty value stays empty.
std::string pathRedactionToken(const std::string& value, std::string_view label,
                               ReportExportRedactionMemo& memo);
std::string nameRedactionToken(const std::string& value, std::string_view label,
                               ReportExportRedactionMemo& memo);
std::string idRedactionToken(const std::string& value, std::string_view label,
                             ReportExportRedactionMemo& memo);
std::string textRedactionToken(const std::string& value, std::string_view label,
                               ReportExportRedactionMemo& memo);

/// The label's words in lower case, joined by hyphens; "item" when it has none.
std::string redactionTokenLabel(std::string_view label);

} // namespace korvane
