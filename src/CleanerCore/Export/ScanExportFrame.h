#pragma once

#include "CleanerCore/Cleanup/CleanupProofCard.h"
#include "CleanerCore/Export/ExportFrame.h"
#include "CleanerCore/Export/ExportValues.h"
#include "CleanerCore/Scan/SkippedItem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the exports of the two kinds of scan share, so that their rows land in the same columns.
namespace korvane {

enum class ScanResultExportSource { cleanup, macInsights };

constexpr auto rawValues(ScanResultExportSource) {
    return rawValueList("cleanup", "macInsights");
}

namespace ScanResultExporter {

inline constexpr std::array<std::string_view, 21> csvHeader{"export_kind",
                                                            "record_type",
                                                            "section",
                                                            "path",
                                                            "display_name",
                                                            "category",
                                                            "insight_kind",
                                                            "size_bytes",
                                                            "last_modified",
                                                            "safety",
                                                            "selected_by_default",
                                                            "selected",
                                                            "manual_review_required",
                                                            "reason",
                                                            "detail",
                                                            "duplicate_group_id",
                                                            "duplicate_role",
                                                            "proof_policy_version",
                                                            "proof_recommendation_state",
                                                            "proof_check_states",
                                                            "proof_requires_cleanup_revalidation"};

/// One data row, in the header's order. What a record leaves out becomes an empty cell.
struct Row {
    ScanResultExportSource exportKind = ScanResultExportSource::cleanup;
    std::string recordType;
    std::string section;
    std::string path;
    std::string displayName;
    std::optional<CleanupCategory> category;
    std::string insightKind;
    std::optional<std::int64_t> sizeBytes;
    std::optional<Date> lastModified;
    std::optional<CleanupSafety> safety;
    std::optional<bool> selectedByDefault;
    std::optional<bool> selected;
    std::optional<bool> manualReviewRequired;
    std::string reason;
    std::string detail;
    std::string duplicateGroupID;
    std::string duplicateRole;
    std::optional<CleanupProofCard> proofCard;

    CSVRow cells() const;
};

/// `date` is the time of the scan.
std::string suggestedFileName(ScanResultExportSource source, Date date, ScanResultExportFormat format,
                              ReportExportPrivacyMode privacyMode);

std::vector<CSVRow> csvLeadingRows(ReportExportPrivacyMode privacyMode);
/// The last four cells of a row.
std::array<std::string, 4> proofSummaryCells(const CleanupProofCard& card);

CSVRow skippedItemCSVRow(ScanResultExportSource source, const SkippedItem& item, ExportValues& values);
/// A JSON array.
Json skippedItemExportRows(std::span<const SkippedItem> items, ExportValues& values);

} // namespace ScanResultExporter

} // namespace korvane
