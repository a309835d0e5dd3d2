#pragma once

#include "CleanerCore/Export/ReportExportRedaction.h"
#include "Host/FileURL.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// Gives the private values of one export: as they are, or as tokens.
///
/// The order of the calls numbers the tokens. Make them in statements or in braces, never as two arguments
/// of one call, whose order the compiler chooses.
class ExportValues {
public:
    explicit ExportValues(ReportExportPrivacyMode privacyMode) : privacyMode_(privacyMode) {}
    ExportValues(const ExportValues&) = delete;

    /// As people read it, where two paths never read alike; a token goes by the bytes.
    std::string path(const FileURL& url, std::string_view label) {
        return isFull() ? url.text() : path(url.path(), label);
    }
    std::string path(const std::string& value, std::string_view label);
    std::string name(const std::string& value, std::string_view label);
    std::string id(const std::string& value, std::string_view label);
    std::string text(const std::string& value, std::string_view label);

    std::vector<std::string> paths(std::vector<std::string> values, std::string_view label);
    std::vector<std::string> texts(std::vector<std::string> values, std::string_view label);

private:
    bool isFull() const { return privacyMode_ == ReportExportPrivacyMode::full; }

    ReportExportPrivacyMode privacyMode_;
    ReportExportRedactionMemo memo_;
};

} // namespace korvane
