#include "CleanerCore/Export/CleanupAuditExporter.h"

#include "CleanerCore/Export/CleanupAuditExportCSV.h"
#include "CleanerCore/Export/CleanupAuditExportLabels.h"
#include "CleanerCore/Export/ExportValues.h"
#include "CleanerCore/Export/JSONWriter.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/DateText.h"
#include "Host/Files.h"
#include "Host/JsonCoding.h"

#include <algorithm>

namespace korvane::CleanupAuditExporter {
namespace {

namespace Labels = CleanupAuditExportLabels;
using Entries = std::span<const CleanupAuditEntry>;

constexpr int schemaVersion = 1;

Json summary(Entries entries) {
    std::int64_t cleanCount = 0;
    std::int64_t cancelledCount = 0;
    std::int64_t cleanedItemCount = 0;
    std::int64_t trashMovedItemCount = 0;
    std::int64_t trashMovedBytes = 0;
    for (const CleanupAuditEntry& entry : entries) {
        if (entry.operation == CleanupAuditOperation::clean) {
            ++cleanCount;
            cleanedItemCount = saturatingAdd(cleanedItemCount, atLeastZero(entry.succeededItemCount));
        }
        cancelledCount += entry.wasCancelled ? 1 : 0;
        for (const CleanedItem& item : entry.cleanedItems) {
            if (item.wasMovedToTrash()) {
                ++trashMovedItemCount;
                trashMovedBytes = saturatingAdd(trashMovedBytes, item.sizeBytes());
            }
        }
    }
    return {{"entryCount", entries.size()},
            {"cleanCount", cleanCount},
            {"restoreCount", std::ssize(entries) - cleanCount},
            {"requestedBytes", saturatingSum(entries, &CleanupAuditEntry::requestedBytes)},
            {"affectedBytes", saturatingSum(entries, &CleanupAuditEntry::affectedBytes)},
            {"failedItemCount", saturatingSum(entries, &CleanupAuditEntry::failedItemCount)},
            {"cancelledCount", cancelledCount},
            {"cleanedItemCount", cleanedItemCount},
            {"trashMovedItemCount", trashMovedItemCount},
            {"trashMovedBytes", trashMovedBytes}};
}

Json cleanedItemRow(const CleanedItem& item, ExportValues& values) {
    Json row{{"originalPath", values.path(item.candidate.url, Labels::originalPath)},
             {"displayName", values.name(item.candidate.displayName, Labels::displayName)},
             {"category", item.candidate.category},
             {"sizeBytes", item.sizeBytes()},
             {"restoreDetailsRecorded", item.isRestoreAuthorized()}};
    if (item.destinationURL) {
        row["trashPath"] = values.path(*item.destinationURL, Labels::trashPath);
    }
    return row;
}

Json entryRow(const CleanupAuditEntry& entry, ExportValues& values) {
    Json row{{"id", entry.id},
             {"occurredAt", iso8601Text(entry.occurredAt)},
             {"operation", entry.operation},
             {"source", entry.source},
             {"requestedItemCount", entry.requestedItemCount},
             {"requestedBytes", entry.requestedBytes},
             {"succeededItemCount", entry.succeededItemCount},
             {"failedItemCount", entry.failedItemCount},
             {"affectedBytes", entry.affectedBytes},
             {"wasCancelled", entry.wasCancelled},
             {"samplePaths", values.paths(entry.samplePaths, Labels::samplePath)},
             {"failureReasons", values.texts(entry.failureReasons, Labels::failureReason)}};
    writeMember(row, "mode", entry.mode);
    Json& items = row["cleanedItems"] = Json::array();
    for (const CleanedItem& item : entry.cleanedItems) {
        items.push_back(cleanedItemRow(item, values));
    }
    return row;
}

Json payload(Entries entries, ReportExportPrivacyMode privacyMode, Date exportedAt) {
    Json document = exportDocument(schemaVersion, "cleanupAudit", privacyMode, exportedAt);
    document["summary"] = summary(entries);
    ExportValues values(privacyMode);
    Json& rows = document["entries"] = Json::array();
    for (const CleanupAuditEntry& entry : entries) {
        rows.push_back(entryRow(entry, values));
    }
    return document;
}

} // namespace

std::string suggestedFileName(Date date, ScanResultExportFormat format, ReportExportPrivacyMode privacyMode) {
    return exportFileName("cleanup-history", date, format, privacyMode);
}

std::string exportData(std::vector<CleanupAuditEntry> entries, ScanResultExportFormat format,
                       ReportExportPrivacyMode privacyMode, Date exportedAt) {
    std::stable_sort(entries.begin(), entries.end(), CleanupAuditEntry::exportOrder);
    return format == ScanResultExportFormat::csv ? csvData(csvLines(entries, privacyMode))
                                                 : jsonData(payload(entries, privacyMode, exportedAt));
}

void writeExport(std::vector<CleanupAuditEntry> entries, ScanResultExportFormat format,
                 ReportExportPrivacyMode privacyMode, Date exportedAt, const FileURL& url) {
    writeFileAtomically(url, exportData(std::move(entries), format, privacyMode, exportedAt),
                        FileAccess::standard);
}

} // namespace korvane::CleanupAuditExporter
