#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Export/CSVWriter.h"
#include "CleanerCore/Export/ExportValues.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace korvane::CleanupAuditExporter {

inline constexpr std::array<std::string_view, 17> csvHeader{"audit_id",
                                                            "occurred_at",
                                                            "operation",
                                                            "source",
                                                            "mode",
                                                            "requested_item_count",
                                                            "requested_bytes",
                                                            "succeeded_item_count",
                                                            "failed_item_count",
                                                            "affected_bytes",
                                                            "was_cancelled",
                                                            "sample_paths",
                                                            "failure_reasons",
                                                            "cleaned_item_count",
                                                            "cleaned_item_original_paths",
                                                            "cleaned_item_trash_paths",
                                                            "cleaned_item_restore_details_recorded_count"};

/// The header rows, then one line for each entry in the order given.
std::vector<CSVRow> csvLines(std::span<const CleanupAuditEntry> entries, ReportExportPrivacyMode privacyMode);
std::vector<CSVRow> csvHeaderRows(ReportExportPrivacyMode privacyMode);
CSVRow csvRow(const CleanupAuditEntry& entry, ExportValues& values);

} // namespace korvane::CleanupAuditExporter
