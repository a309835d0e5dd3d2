#include "CleanerCore/Export/ScanExportFrame.h"

#include "Host/DateText.h"
#include "Host/JsonCoding.h"

namespace korvane::ScanResultExporter {
namespace {

constexpr std::string_view skippedPathLabel = "skipped";
constexpr std::string_view skippedReasonLabel = "skipped-reason";

std::string cell(bool value) {
    return booleanCell(value);
}

std::string cell(std::int64_t value) {
    return std::to_string(value);
}

std::string cell(Date value) {
    return iso8601Text(value);
}

std::string cell(RawRepresentable auto value) {
    return std::string(rawValue(value));
}

template <class T>
std::string cell(const std::optional<T>& value) {
    return value ? cell(*value) : std::string();
}

} // namespace

CSVRow Row::cells() const {
    CSVRow row{cell(exportKind),
               recordType,
               section,
               path,
               displayName,
               cell(category),
               insightKind,
               cell(sizeBytes),
               cell(lastModified),
               cell(safety),
               cell(selectedByDefault),
               cell(selected),
               cell(manualReviewRequired),
               reason,
               detail,
               duplicateGroupID,
               duplicateRole};
    if (proofCard) {
        const auto proof = proofSummaryCells(*proofCard);
        row.insert(row.end(), proof.begin(), proof.end());
    }
    row.resize(csvHeader.size());
    return row;
}

std::string suggestedFileName(ScanResultExportSource source, Date date, ScanResultExportFormat format,
                              ReportExportPrivacyMode privacyMode) {
    return exportFileName(rawValue(source), date, format, privacyMode);
}

std::vector<CSVRow> csvLeadingRows(ReportExportPrivacyMode privacyMode) {
    return exportLeadingRows(csvHeader, privacyMode);
}

std::array<std::string, 4> proofSummaryCells(const CleanupProofCard& card) {
    std::vector<std::string> states;
    states.reserve(card.checks.size());
    for (const CleanupProofCheck& check : card.checks) {
        states.push_back(cell(check.kind) + '=' + cell(check.state));
    }
    return {card.policyVersion, cell(card.recommendationState), joined(states, ";"),
            cell(card.requiresCleanupTimeRevalidation)};
}

CSVRow skippedItemCSVRow(ScanResultExportSource source, const SkippedItem& item, ExportValues& values) {
    const Row row{.exportKind = source,
                  .recordType = "skipped",
                  .section = "skipped",
                  .path = values.path(item.url, skippedPathLabel),
                  .reason = values.text(item.reason, skippedReasonLabel)};
    return row.cells();
}

Json skippedItemExportRows(std::span<const SkippedItem> items, ExportValues& values) {
    Json rows = Json::array();
    for (const SkippedItem& item : items) {
        rows.push_back(Json{{"path", values.path(item.url, skippedPathLabel)},
                            {"reason", values.text(item.reason, skippedReasonLabel)}});
    }
    return rows;
}

} // namespace korvane::ScanResultExporter
