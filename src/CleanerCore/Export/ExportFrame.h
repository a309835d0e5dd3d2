#pragma once

#include "CleanerCore/Export/CSVWriter.h"
#include "CleanerCore/Export/ReportExportRedaction.h"
#include "Host/Date.h"
#include "Host/Json.h"
#include "Host/RawValue.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every export shares: its file's name, and how the file opens.
namespace korvane {

/// The raw value is the file's extension.
enum class ScanResultExportFormat { json, csv };

constexpr auto rawValues(ScanResultExportFormat) {
    return rawValueList("json", "csv");
}

/// Such as "korvane-cleanup-redacted-20250517-080309.csv", for the subject "cleanup".
std::string exportFileName(std::string_view subject, Date date, ScanResultExportFormat format,
                           ReportExportPrivacyMode privacyMode);

/// An object with the members that every JSON export has.
Json exportDocument(int schemaVersion, std::string_view kind, ReportExportPrivacyMode privacyMode,
                    Date exportedAt);

/// The header, after a row that marks a redacted export.
std::vector<CSVRow> exportLeadingRows(std::span<const std::string_view> header,
                                      ReportExportPrivacyMode privacyMode);

} // namespace korvane
