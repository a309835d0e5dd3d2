#include "CleanerCore/Export/MacInsightExport.h"
#include "Host/JsonCoding.h"
#include "Host/Text.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using enum ScanResultExportFormat;
using enum ReportExportPrivacyMode;
using enum FileInsightKind;

constexpr Date scannedAt{769161789.25};

FileInsight file(const char* path, FileInsightKind kind, const char* detail,
                 std::optional<Date> modified = {}) {
    return FileInsight::make(
        {.url = FileURL(path), .sizeBytes = 10, .lastModified = modified, .kind = kind, .detail = detail});
}

class MacInsightExport : public ::testing::Test {
protected:
    std::string exported(ScanResultExportFormat format, ReportExportPrivacyMode mode) const {
        return ScanResultExporter::exportMacInsights(report, selectedIDs, format, mode, scannedAt + 3600,
                                                     home.layout());
    }

    const TemporaryHome home;
    MacStorageInsightReport report{
        .scannedAt = scannedAt,
        .heatmapItems = {StorageMapItem::make({.url = FileURL("/secret"),
                                               .displayName = "~/secret",
                                               .sizeBytes = 30,
                                               .itemCount = 120,
                                               .isTruncated = true})},
        .largeFiles = {file("/secret/a", largeFile, "Large file", scannedAt - day)},
        .downloadFiles = {file("/secret/a", download, "")},
        .duplicateGroups = {{"digest",
                             9,
                             {file("/secret/a", duplicate, "Set"), file("/z/b", duplicate, "Set")}}},
        .securityFindings = {file("/z/c.sh", securitySignal, "Shell script")},
        .skippedItems = {{FileURL("/z/new"), "Recently modified"}},
        .isTruncated = true,
        .systemSnapshot = {scannedAt, 100, 120, "High", 0, 0.42, 8, 4, "Fair", 100'000, "No sensors"}};
    const std::unordered_set<std::string> selectedIDs{"largeFile:/secret/a", "duplicate:/z/b",
                                                      "download:/stale"};
};

TEST_F(MacInsightExport, WritesJson) {
    EXPECT_EQ(Json::parse(exported(json, full)), Json::parse(R"({
      "schemaVersion": 1, "kind": "macInsights", "exportedAt": "2025-05-17T09:03:09.250Z",
      "scannedAt": "2025-05-17T08:03:09.250Z",
      "summary": {"heatmapItemCount": 1, "largeFileCount": 1, "downloadFileCount": 1,
                  "duplicateGroupCount": 1, "duplicateFileCount": 2, "duplicateWastedBytes": 10,
                  "securityFindingCount": 1, "selectedCount": 2, "skippedCount": 1, "isTruncated": true},
      "heatmapItems": [{"id": "/secret", "path": "/secret", "displayName": "~/secret", "sizeBytes": 30,
                        "itemCount": 120, "isTruncated": true}],
      "largeFiles": [{"id": "largeFile:/secret/a", "path": "/secret/a", "displayName": "a",
                      "parentPath": "/secret", "sizeBytes": 10, "lastModified": "2025-05-16T08:03:09.250Z",
                      "kind": "largeFile", "detail": "Large file", "safety": "caution", "selected": true}],
      "downloadFiles": [{"id": "download:/secret/a", "path": "/secret/a", "displayName": "a",
                         "parentPath": "/secret", "sizeBytes": 10, "kind": "download", "detail": "",
                         "safety": "caution", "selected": false}],
      "duplicateGroups": [{"id": "digest", "sizeBytes": 9, "wastedBytes": 10,
        "keeperRecommendationReasons": ["deterministicPathTieBreak"], "files": [
        {"id": "duplicate:/secret/a", "path": "/secret/a", "displayName": "a", "parentPath": "/secret",
         "sizeBytes": 10, "kind": "duplicate", "detail": "Set", "safety": "caution", "selected": false,
         "duplicateGroupID": "digest", "duplicateRole": "keeper"},
        {"id": "duplicate:/z/b", "path": "/z/b", "displayName": "b", "parentPath": "/z",
         "sizeBytes": 10, "kind": "duplicate", "detail": "Set", "safety": "caution", "selected": true,
         "duplicateGroupID": "digest", "duplicateRole": "duplicate"}]}],
      "securityFindings": [{"id": "securitySignal:/z/c.sh", "path": "/z/c.sh", "displayName": "c.sh",
                            "parentPath": "/z", "sizeBytes": 10, "kind": "securitySignal",
                            "detail": "Shell script", "safety": "caution", "selected": false}],
      "skippedItems": [{"path": "/z/new", "reason": "Recently modified"}],
      "systemSnapshot": {"capturedAt": "2025-05-17T08:03:09.250Z", "physicalMemoryBytes": 100,
                         "usedMemoryBytes": 120, "freeMemoryBytes": 0, "memoryPressure": "High",
                         "cpuLoadAverage": 0, "normalizedCPULoad": 0.42, "processorCount": 8,
                         "activeProcessorCount": 4, "thermalState": "Fair", "uptime": 100000,
                         "temperatureDetail": "No sensors"}})"));
}

TEST_F(MacInsightExport, RedactsJsonWithOneTokenForEachValue) {
    const std::string data = exported(json, redacted);
    for (const char* secret : {"secret", "\\/", "digest", "c.sh", "Shell script", "Recently", "sensors"}) {
        EXPECT_THAT(data, Not(HasSubstr(secret)));
    }
    const Json document = Json::parse(data);
    const std::pair<const char*, Json> expected[]{
        {"/privacyMode", "redacted"},
        {"/summary", Json::parse(exported(json, full))["summary"]},
        {"/largeFiles/0/parentPath", "<path:heatmap-1>"},
        {"/largeFiles/0/selected", true},
        {"/downloadFiles/0/path", "<path:file-2>"},
        {"/downloadFiles/0/detail", ""},
        {"/duplicateGroups/0/id", "<id:duplicate-group-4>"},
        {"/duplicateGroups/0/files/1/duplicateGroupID", "<id:duplicate-group-4>"},
        {"/duplicateGroups/0/files/1/parentPath", "<path:parent-4>"},
        {"/skippedItems/0/reason", "<text:skipped-reason-4>"},
        {"/systemSnapshot/temperatureDetail", "<text:temperature-detail-5>"}};
    for (const auto& [pointer, value] : expected) {
        EXPECT_EQ(document.at(Json::json_pointer(pointer)), value) << pointer;
    }
}

TEST_F(MacInsightExport, WritesCsv) {
    const std::string snapshot =
        "macInsights,system_snapshot,system,,System Snapshot,,,,2025-05-17T08:03:09.250Z,,,,,,"
        "captured_at=2025-05-17T08:03:09.250Z; physical_memory_bytes=100; used_memory_bytes=120; "
        "free_memory_bytes=0; memory_pressure=High; cpu_load_average=0.0; normalized_cpu_load=0.42; "
        "processor_count=8; active_processor_count=4; thermal_state=Fair; uptime_seconds=100000.0; "
        "temperature_detail=";
    const std::string plain = exported(csv, full);
    EXPECT_THAT(
        split(plain, '\n'),
        ElementsAre(
            ::testing::StartsWith("export_kind,"),
            "macInsights,heatmap,heatmap,/secret,~/secret,,,30,,,,,,,items=120; truncated=true,,,,,,",
            "macInsights,file,largeFiles,/secret/a,a,,largeFile,10,2025-05-16T08:03:09.250Z,caution,,"
            "true,,,Large file,,,,,,",
            "macInsights,file,downloads,/secret/a,a,,download,10,,caution,,false,,,,,,,,,",
            "macInsights,file,duplicates,/secret/a,a,,duplicate,10,,caution,,false,,,Set,digest,keeper,,,,",
            "macInsights,file,duplicates,/z/b,b,,duplicate,10,,caution,,true,,,Set,digest,duplicate,,,,",
            "macInsights,file,security,/z/c.sh,c.sh,,securitySignal,10,,caution,,false,,,Shell script,,,,,,",
            snapshot + "No sensors,,,,,,",
            "macInsights,skipped,skipped,/z/new,,,,,,,,,,Recently modified,,,,,,,"));

    const std::string hidden = exported(csv, redacted);
    const auto rows = split(hidden, '\n');
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_THAT(hidden, Not(HasSubstr("/")));
    EXPECT_THAT(hidden, Not(HasSubstr("secret")));
    EXPECT_EQ(rows[6], "macInsights,file,duplicates,<path:duplicates-3>,<name:duplicates-3>,,duplicate,10,,"
                       "caution,,true,,,<text:duplicates-detail-2>,<id:duplicate-group-1>,duplicate,,,,");
    EXPECT_EQ(rows[8], snapshot + "<text:temperature-detail-4>,,,,,,");
}

TEST_F(MacInsightExport, TakesAnyFileName) {
    report = {.heatmapItems = {StorageMapItem::make({.url = FileURL("/\xFE")})},
              .duplicateGroups = {{.files = {file("/\xFE/\xFF", duplicate, "")}}}};
    EXPECT_TRUE(isValidUtf8(exported(csv, full)));
    EXPECT_EQ(Json::parse(exported(json, full))["duplicateGroups"][0]["keeperRecommendationReasons"],
              Json::array());
    EXPECT_EQ(Json::parse(exported(json, redacted))["duplicateGroups"][0]["files"][0]["parentPath"],
              "<path:heatmap-1>");
}

TEST_F(MacInsightExport, ReplacesTheFileOnlyWithAWholeExport) {
    const auto write = [&] {
        ScanResultExporter::writeMacInsightsExport(report, selectedIDs, json, full, home.url("out.json"),
                                                   scannedAt + 3600, home.layout());
    };
    home.write("out.json", "old");
    write();
    const std::string written = exported(json, full);
    report.systemSnapshot.uptime = NAN;
    EXPECT_THROW(write(), std::domain_error);
    EXPECT_EQ(home.read("out.json"), written);
}

} // namespace
} // namespace korvane::testing
