#pragma once

#include "CleanerCore/Export/ScanExportFrame.h"
#include "CleanerCore/Insights/MacStorageInsightReport.h"

#include <string>
#include <unordered_set>

// The layout is that of the scanned home. It is for the reasons that speak for each keeper.
namespace korvane::ScanResultExporter {

/// The file's bytes. JSON throws std::domain_error for a figure that is not finite.
std::string exportMacInsights(const MacStorageInsightReport& report,
                              const std::unordered_set<std::string>& selectedIDs,
                              ScanResultExportFormat format, ReportExportPrivacyMode privacyMode,
                              Date exportedAt, const HomeLayout& layout);

/// Replaces `url` atomically, or throws and leaves it as it was.
void writeMacInsightsExport(const MacStorageInsightReport& report,
                            const std::unordered_set<std::string>& selectedIDs, ScanResultExportFormat format,
                            ReportExportPrivacyMode privacyMode, const FileURL& url, Date exportedAt,
                            const HomeLayout& layout);

} // namespace korvane::ScanResultExporter
