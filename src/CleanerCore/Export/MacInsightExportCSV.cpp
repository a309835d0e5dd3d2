#include "CleanerCore/Export/MacInsightExportCSV.h"

#include "CleanerCore/Export/MacInsightExportLabels.h"
#include "Host/DateText.h"

#include <charconv>
#include <cmath>

namespace korvane::ScanResultExporter {
namespace {

namespace Label = MacInsightExportLabels;

constexpr auto source = ScanResultExportSource::macInsights;

// The fewest digits that read back as the same number, with no exponent and at least one decimal.
std::string decimalText(double value) {
    std::array<char, 400> digits;
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    const std::string text(digits.begin(), result.ptr);
    return std::isfinite(value) && value == std::trunc(value) ? text + ".0" : text;
}

Row heatmapRow(const StorageMapItem& item, ExportValues& values) {
    return {.exportKind = source,
            .recordType = "heatmap",
            .section = "heatmap",
            .path = values.path(item.url, Label::heatmap),
            .displayName = values.name(item.displayName, Label::heatmap),
            .sizeBytes = item.sizeBytes,
            .detail =
                "items=" + std::to_string(item.itemCount) + "; truncated=" + booleanCell(item.isTruncated)};
}

Row fileRow(const FileInsight& file, const std::string& section, bool isSelected, ExportValues& values) {
    return {.exportKind = source,
            .recordType = "file",
            .section = section,
            .path = values.path(file.url, section),
            .displayName = values.name(file.displayName, section),
            .insightKind = std::string(rawValue(file.kind)),
            .sizeBytes = file.sizeBytes,
            .lastModified = file.lastModified,
            .safety = file.safety,
            .selected = isSelected,
            .detail = values.text(file.detail, section + "-detail")};
}

Row systemSnapshotRow(const SystemResourceSnapshot& snapshot, ExportValues& values) {
    const std::vector<std::string> figures{
        "captured_at=" + iso8601Text(snapshot.capturedAt),
        "physical_memory_bytes=" + std::to_string(snapshot.physicalMemoryBytes),
        "used_memory_bytes=" + std::to_string(snapshot.usedMemoryBytes),
        "free_memory_bytes=" + std::to_string(snapshot.freeMemoryBytes()),
        "memory_pressure=" + snapshot.memoryPressure,
        "cpu_load_average=" + decimalText(snapshot.cpuLoadAverage),
        "normalized_cpu_load=" + decimalText(snapshot.normalizedCPULoad),
        "processor_count=" + std::to_string(snapshot.processorCount),
        "active_processor_count=" + std::to_string(snapshot.activeProcessorCount),
        "thermal_state=" + snapshot.thermalState,
        "uptime_seconds=" + decimalText(snapshot.uptime),
        "temperature_detail=" + values.text(snapshot.temperatureDetail, Label::temperatureDetail)};
    return {.exportKind = source,
            .recordType = "system_snapshot",
            .section = "system",
            .displayName = "System Snapshot",
            .lastModified = snapshot.capturedAt,
            .detail = joined(figures, "; ")};
}

} // namespace

std::vector<CSVRow> macInsightCSVRows(const MacStorageInsightReport& report,
                                      const std::unordered_set<std::string>& selectedIDs,
                                      ReportExportPrivacyMode privacyMode) {
    ExportValues values(privacyMode);
    std::vector<CSVRow> rows = csvLeadingRows(privacyMode);
    const auto addFiles = [&](const std::vector<FileInsight>& files, const std::string& section) {
        for (const FileInsight& file : files) {
            rows.push_back(fileRow(file, section, selectedIDs.contains(file.id), values).cells());
        }
    };

    for (const StorageMapItem& item : report.heatmapItems) {
        rows.push_back(heatmapRow(item, values).cells());
    }
    addFiles(report.largeFiles, "largeFiles");
    addFiles(report.downloadFiles, "downloads");
    for (const DuplicateFileGroup& group : report.duplicateGroups) {
        const std::string groupID = values.id(group.id, Label::duplicateGroup);
        for (const FileInsight& file : group.files) {
            Row row = fileRow(file, "duplicates", selectedIDs.contains(file.id), values);
            row.duplicateGroupID = groupID;
            row.duplicateRole = Label::duplicateRole(file, group);
            rows.push_back(row.cells());
        }
    }
    addFiles(report.securityFindings, "security");
    rows.push_back(systemSnapshotRow(report.systemSnapshot, values).cells());
    for (const SkippedItem& item : report.skippedItems) {
        rows.push_back(skippedItemCSVRow(source, item, values));
    }
    return rows;
}

} // namespace korvane::ScanResultExporter
