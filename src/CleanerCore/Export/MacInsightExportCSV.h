#pragma once

#include "CleanerCore/Export/ScanExportFrame.h"
#include "CleanerCore/Insights/MacStorageInsightReport.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace korvane::ScanResultExporter {

/// The leading rows, the storage map, the four lists of files, the snapshot, then the skipped items.
std::vector<CSVRow> macInsightCSVRows(const MacStorageInsightReport& report,
                                      const std::unordered_set<std::string>& selectedIDs,
                                      ReportExportPrivacyMode privacyMode);

} // namespace korvane::ScanResultExporter
