#include "CleanerCore/Export/ExportFrame.h"

#include "Host/DateText.h"
#include "Host/JsonCoding.h"

namespace korvane {

std::string exportFileName(std::string_view subject, Date date, ScanResultExportFormat format,
                           ReportExportPrivacyMode privacyMode) {
    return "korvane-" + std::string(subject) +
           (privacyMode == ReportExportPrivacyMode::redacted ? "-redacted-" : "-") + fileNameTimestamp(date) +
           '.' + std::string(rawValue(format));
}

Json exportDocument(int schemaVersion, std::string_view kind, ReportExportPrivacyMode privacyMode,
                    Date exportedAt) {
    Json document{{"schemaVersion", schemaVersion}, {"kind", kind}, {"exportedAt", iso8601Text(exportedAt)}};
    if (privacyMode == ReportExportPrivacyMode::redacted) {
        document["privacyMode"] = privacyMode;
    }
    return document;
}

std::vector<CSVRow> exportLeadingRows(std::span<const std::string_view> header,
                                      ReportExportPrivacyMode privacyMode) {
    std::vector<CSVRow> rows;
    if (privacyMode == ReportExportPrivacyMode::redacted) {
        rows.push_back({"privacy_mode", std::string(rawValue(privacyMode))});
    }
    rows.emplace_back(header.begin(), header.end());
    return rows;
}

} // namespace korvane
