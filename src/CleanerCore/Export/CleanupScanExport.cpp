#include "CleanerCore/Export/CleanupScanExport.h"

#include "CleanerCore/Export/JSONWriter.h"
#include "Host/DateText.h"
#include "Host/Files.h"
#include "Host/JsonCoding.h"

namespace korvane::ScanResultExporter {
namespace {

constexpr int schemaVersion = 2;
constexpr auto source = ScanResultExportSource::cleanup;
constexpr std::string_view candidateLabel = "cleanup-candidate";

Json candidateExportRow(const CleanupCandidate& candidate, bool isSelected, const HomeLayout& layout,
                        ExportValues& values) {
    Json row{{"id", values.id(candidate.id, candidateLabel)},
             {"path", values.path(candidate.url, candidateLabel)},
             {"displayName", values.name(candidate.displayName, candidateLabel)},
             {"category", candidate.category},
             {"sizeBytes", candidate.sizeBytes},
             {"safety", candidate.safety},
             {"selectedByDefault", candidate.isSelectedByDefault},
             {"selected", isSelected},
             {"requiresManualReviewBySource", candidate.requiresManualReviewBySource},
             {"proofCard", CleanupProofCard::of(candidate, layout)}};
    if (candidate.lastModified) {
        row["lastModified"] = iso8601Text(*candidate.lastModified);
    }
    return row;
}

Json cleanupScanPayload(const ScanReport& report, const std::unordered_set<std::string>& selectedIDs,
                        ReportExportPrivacyMode privacyMode, Date exportedAt, const HomeLayout& layout) {
    ExportValues values(privacyMode);
    Json candidates = Json::array();
    std::int64_t selectedCount = 0;
    for (const CleanupCandidate& candidate : report.candidates) {
        const bool isSelected = selectedIDs.contains(candidate.id);
        selectedCount += isSelected ? 1 : 0;
        candidates.push_back(candidateExportRow(candidate, isSelected, layout, values));
    }

    Json payload = exportDocument(schemaVersion, rawValue(source), privacyMode, exportedAt);
    payload["scannedAt"] = iso8601Text(report.scannedAt);
    payload["summary"] = {{"candidateCount", report.candidates.size()},
                          {"selectedCount", selectedCount},
                          {"reclaimableBytes", report.totalBytes()},
                          {"skippedCount", report.skippedItems.size()}};
    payload["candidates"] = std::move(candidates);
    payload["skippedItems"] = skippedItemExportRows(report.skippedItems, values);
    return payload;
}

} // namespace

std::string exportCleanupScan(const ScanReport& report, const std::unordered_set<std::string>& selectedIDs,
                              ScanResultExportFormat format, ReportExportPrivacyMode privacyMode,
                              Date exportedAt, const HomeLayout& layout) {
    return format == ScanResultExportFormat::csv
               ? csvData(cleanupScanCSVRows(report, selectedIDs, privacyMode, layout))
               : jsonData(cleanupScanPayload(report, selectedIDs, privacyMode, exportedAt, layout));
}

void writeCleanupScanExport(const ScanReport& report, const std::unordered_set<std::string>& selectedIDs,
                            ScanResultExportFormat format, ReportExportPrivacyMode privacyMode,
                            const FileURL& url, Date exportedAt, const HomeLayout& layout) {
    writeFileAtomically(url, exportCleanupScan(report, selectedIDs, format, privacyMode, exportedAt, layout),
                        FileAccess::standard);
}

std::vector<CSVRow> cleanupScanCSVRows(const ScanReport& report,
                                       const std::unordered_set<std::string>& selectedIDs,
                                       ReportExportPrivacyMode privacyMode, const HomeLayout& layout) {
    ExportValues values(privacyMode);
    std::vector<CSVRow> rows = csvLeadingRows(privacyMode);
    for (const CleanupCandidate& candidate : report.candidates) {
        const Row row{.exportKind = source,
                      .recordType = "candidate",
                      .section = "cleanup",
                      .path = values.path(candidate.url, candidateLabel),
                      .displayName = values.name(candidate.displayName, candidateLabel),
                      .category = candidate.category,
                      .sizeBytes = candidate.sizeBytes,
                      .lastModified = candidate.lastModified,
                      .safety = candidate.safety,
                      .selectedByDefault = candidate.isSelectedByDefault,
                      .selected = selectedIDs.contains(candidate.id),
                      .manualReviewRequired = candidate.requiresManualReviewBySource,
                      .proofCard = CleanupProofCard::of(candidate, layout)};
        rows.push_back(row.cells());
    }
    for (const SkippedItem& item : report.skippedItems) {
        rows.push_back(skippedItemCSVRow(source, item, values));
    }
    return rows;
}

} // namespace korvane::ScanResultExporter
