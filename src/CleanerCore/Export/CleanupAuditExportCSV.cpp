#include "CleanerCore/Export/CleanupAuditExportCSV.h"

#include "CleanerCore/Export/CleanupAuditExportLabels.h"
#include "CleanerCore/Export/ExportFrame.h"
#include "Host/DateText.h"

#include <algorithm>
#include <functional>

namespace korvane::CleanupAuditExporter {
namespace {

namespace Labels = CleanupAuditExportLabels;

std::string listCell(const std::vector<std::string>& values) {
    return joined(values, " | ");
}

} // namespace

std::vector<CSVRow> csvLines(std::span<const CleanupAuditEntry> entries,
                             ReportExportPrivacyMode privacyMode) {
    ExportValues values(privacyMode);
    std::vector<CSVRow> lines = csvHeaderRows(privacyMode);
    for (const CleanupAuditEntry& entry : entries) {
        lines.push_back(csvRow(entry, values));
    }
    return lines;
}

std::vector<CSVRow> csvHeaderRows(ReportExportPrivacyMode privacyMode) {
    return exportLeadingRows(csvHeader, privacyMode);
}

CSVRow csvRow(const CleanupAuditEntry& entry, ExportValues& values) {
    // The items take their tokens before the sample paths do, although their columns come later.
    const auto& items = entry.cleanedItems;
    std::vector<std::string> originalPaths;
    originalPaths.reserve(items.size());
    for (const CleanedItem& item : items) {
        originalPaths.push_back(values.path(item.candidate.url, Labels::originalPath));
    }
    std::vector<std::string> trashPaths;
    for (const CleanedItem& item : items) {
        if (item.destinationURL) {
            trashPaths.push_back(values.path(*item.destinationURL, Labels::trashPath));
        }
    }
    const auto restorableCount =
        std::count_if(items.begin(), items.end(), std::mem_fn(&CleanedItem::isRestoreAuthorized));

    return {entry.id.uuidString(),
            iso8601Text(entry.occurredAt),
            std::string(rawValue(entry.operation)),
            std::string(rawValue(entry.source)),
            std::string(entry.mode ? rawValue(*entry.mode) : ""),
            std::to_string(entry.requestedItemCount),
            std::to_string(entry.requestedBytes),
            std::to_string(entry.succeededItemCount),
            std::to_string(entry.failedItemCount),
            std::to_string(entry.affectedBytes),
            booleanCell(entry.wasCancelled),
            listCell(values.paths(entry.samplePaths, Labels::samplePath)),
            listCell(values.texts(entry.failureReasons, Labels::failureReason)),
            std::to_string(items.size()),
            listCell(originalPaths),
            listCell(trashPaths),
            std::to_string(restorableCount)};
}

} // namespace korvane::CleanupAuditExporter
