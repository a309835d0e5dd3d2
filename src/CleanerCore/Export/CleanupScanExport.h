#pragma once

#include "CleanerCore/Export/ScanExportFrame.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "Host/HomeLayout.h"

#include <string>
#include <unordered_set>
#include <vector>

// The layout is for the proof cards, which tell whether a path is protected.
namespace korvane::ScanResultExporter {

/// The file's bytes. A CSV export does not carry `exportedAt`.
std::string exportCleanupScan(const ScanReport& report, const std::unordered_set<std::string>& selectedIDs,
                              ScanResultExportFormat format, ReportExportPrivacyMode privacyMode,
                              Date exportedAt, const HomeLayout& layout);

/// Replaces `url` atomically, or throws FileError.
void writeCleanupScanExport(const ScanReport& report, const std::unordered_set<std::string>& selectedIDs,
                            ScanResultExportFormat format, ReportExportPrivacyMode privacyMode,
                            const FileURL& url, Date exportedAt, const HomeLayout& layout);

/// The leading rows, the candidates, then the skipped items.
std::vector<CSVRow> cleanupScanCSVRows(const ScanReport& report,
                                       const std::unordered_set<std::string>& selectedIDs,
                                       ReportExportPrivacyMode privacyMode, const HomeLayout& layout);

} // namespace korvane::ScanResultExporter
