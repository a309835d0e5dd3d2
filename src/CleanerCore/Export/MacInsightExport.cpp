#include "CleanerCore/Export/MacInsightExport.h"

#include "CleanerCore/Export/JSONWriter.h"
#include "CleanerCore/Export/MacInsightExportCSV.h"
#include "CleanerCore/Export/MacInsightExportLabels.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/DateText.h"
#include "Host/Files.h"
#include "Host/JsonCoding.h"

namespace korvane::ScanResultExporter {
namespace {

namespace Label = MacInsightExportLabels;

constexpr int schemaVersion = 1;

class PayloadBuilder {
public:
    PayloadBuilder(const std::unordered_set<std::string>& selectedIDs, ReportExportPrivacyMode privacyMode,
                   const HomeLayout& layout)
        : selectedIDs_(selectedIDs), privacyMode_(privacyMode), layout_(layout), values_(privacyMode) {}

    Json payload(const MacStorageInsightReport& report, Date exportedAt) && {
        Json document = exportDocument(schemaVersion, rawValue(ScanResultExportSource::macInsights),
                                       privacyMode_, exportedAt);
        document["scannedAt"] = iso8601Text(report.scannedAt);
        document["summary"] = summary(report);
        document["heatmapItems"] = rows(report.heatmapItems);
        document["largeFiles"] = rows(report.largeFiles);
        document["downloadFiles"] = rows(report.downloadFiles);
        document["duplicateGroups"] = rows(report.duplicateGroups);
        document["securityFindings"] = rows(report.securityFindings);
        document["skippedItems"] = skippedItemExportRows(report.skippedItems, values_);
        document["systemSnapshot"] = row(report.systemSnapshot);
        return document;
    }

private:
    Json summary(const MacStorageInsightReport& report) const {
        std::unordered_set<std::string_view> selected;
        for (const FileInsight* file : report.allFiles()) {
            if (selectedIDs_.contains(file->id)) {
                selected.insert(file->id);
            }
        }
        const auto fileCount = [](const DuplicateFileGroup& group) { return std::ssize(group.files); };
        return {{"heatmapItemCount", report.heatmapItems.size()},
                {"largeFileCount", report.largeFiles.size()},
                {"downloadFileCount", report.downloadFiles.size()},
                {"duplicateGroupCount", report.duplicateGroups.size()},
                {"duplicateFileCount", saturatingSum(report.duplicateGroups, fileCount)},
                {"duplicateWastedBytes", report.duplicateReclaimableBytes()},
                {"securityFindingCount", report.securityFindings.size()},
                {"selectedCount", selected.size()},
                {"skippedCount", report.skippedItems.size()},
                {"isTruncated", report.isTruncated}};
    }

    template <class Item>
    Json rows(const std::vector<Item>& items) {
        Json list = Json::array();
        for (const Item& item : items) {
            list.push_back(row(item));
        }
        return list;
    }

    Json row(const StorageMapItem& item) {
        return {{"id", values_.id(item.id, Label::heatmap)},
                {"path", values_.path(item.url, Label::heatmap)},
                {"displayName", values_.name(item.displayName, Label::heatmap)},
                {"sizeBytes", item.sizeBytes},
                {"itemCount", item.itemCount},
                {"isTruncated", item.isTruncated}};
    }

    Json row(const FileInsight& file) {
        // The parent goes by its bytes, like every other path, so that one folder gets one token.
        Json object{{"id", values_.id(file.id, "file")},
                    {"path", values_.path(file.url, "file")},
                    {"displayName", values_.name(file.displayName, "file")},
                    {"parentPath", values_.path(file.url.parent(), "parent")},
                    {"sizeBytes", file.sizeBytes},
                    {"kind", file.kind},
                    {"detail", values_.text(file.detail, "file-detail")},
                    {"safety", file.safety},
                    {"selected", selectedIDs_.contains(file.id)}};
        if (file.lastModified) {
            object["lastModified"] = iso8601Text(*file.lastModified);
        }
        return object;
    }

    Json row(const DuplicateFileGroup& group) {
        const std::string id = values_.id(group.id, Label::duplicateGroup);
        Json files = Json::array();
        for (const FileInsight& file : group.files) {
            files.push_back(row(file));
            files.back()["duplicateGroupID"] = id;
            files.back()["duplicateRole"] = Label::duplicateRole(file, group);
        }
        const auto recommendation = group.keeperRecommendation(layout_);
        return {
            {"id", id},
            {"sizeBytes", group.sizeBytes},
            {"wastedBytes", group.reclaimableBytes()},
            {"keeperRecommendationReasons", recommendation ? Json(recommendation->reasons) : Json::array()},
            {"files", std::move(files)}};
    }

    Json row(const SystemResourceSnapshot& snapshot) {
        Json object = snapshot;
        object["capturedAt"] = iso8601Text(snapshot.capturedAt);
        object["freeMemoryBytes"] = snapshot.freeMemoryBytes();
        object["temperatureDetail"] = values_.text(snapshot.temperatureDetail, Label::temperatureDetail);
        return object;
    }

    const std::unordered_set<std::string>& selectedIDs_;
    ReportExportPrivacyMode privacyMode_;
    const HomeLayout& layout_;
    ExportValues values_;
};

} // namespace

std::string exportMacInsights(const MacStorageInsightReport& report,
                              const std::unordered_set<std::string>& selectedIDs,
                              ScanResultExportFormat format, ReportExportPrivacyMode privacyMode,
                              Date exportedAt, const HomeLayout& layout) {
    return format == ScanResultExportFormat::csv
               ? csvData(macInsightCSVRows(report, selectedIDs, privacyMode))
               : jsonData(PayloadBuilder(selectedIDs, privacyMode, layout).payload(report, exportedAt));
}

void writeMacInsightsExport(const MacStorageInsightReport& report,
                            const std::unordered_set<std::string>& selectedIDs, ScanResultExportFormat format,
                            ReportExportPrivacyMode privacyMode, const FileURL& url, Date exportedAt,
                            const HomeLayout& layout) {
    writeFileAtomically(url, exportMacInsights(report, selectedIDs, format, privacyMode, exportedAt, layout),
                        FileAccess::standard);
}

} // namespace korvane::ScanResultExporter
