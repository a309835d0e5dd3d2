#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Export/ExportFrame.h"

#include <string>
#include <vector>

/// The cleanup history as a file for the user to keep or share. Chain links are never exported.
namespace korvane::CleanupAuditExporter {

std::string suggestedFileName(Date date, ScanResultExportFormat format, ReportExportPrivacyMode privacyMode);

/// The file's bytes, newest entry first. A CSV export does not carry `exportedAt`.
std::string exportData(std::vector<CleanupAuditEntry> entries, ScanResultExportFormat format,
                       ReportExportPrivacyMode privacyMode, Date exportedAt);

/// Replaces `url` atomically, or throws FileError.
void writeExport(std::vector<CleanupAuditEntry> entries, ScanResultExportFormat format,
                 ReportExportPrivacyMode privacyMode, Date exportedAt, const FileURL& url);

} // namespace korvane::CleanupAuditExporter
