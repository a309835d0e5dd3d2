#include "CleanerCore/Export/CleanupAuditExporter.h"
#include "Host/FileError.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using CleanupAuditExporter::exportData;
using enum ScanResultExportFormat;
using enum ReportExportPrivacyMode;

constexpr Date cleanedAt{769161789.25};
const Date exportedAt = cleanedAt + 3600;

const std::string header =
    "audit_id,occurred_at,operation,source,mode,requested_item_count,requested_bytes,succeeded_item_count,"
    "failed_item_count,affected_bytes,was_cancelled,sample_paths,failure_reasons,cleaned_item_count,"
    "cleaned_item_original_paths,cleaned_item_trash_paths,cleaned_item_restore_details_recorded_count\n";

/// A cleanup and then a restore: oldest first, which is not the order of an export.
std::vector<CleanupAuditEntry> history() {
    const auto candidate = [](const char* path, std::int64_t size) {
        return CleanupCandidate::make(
            {.url = FileURL(path), .category = CleanupCategory::userLogs, .sizeBytes = size});
    };
    return {
        {.id = *Uuid::fromString("aaaaaaaa-0000-4000-8000-000000000001"),
         .occurredAt = cleanedAt,
         .mode = CleaningMode::moveToTrash,
         .requestedItemCount = 33,
         .requestedBytes = 900,
         .succeededItemCount = 30,
         .failedItemCount = 2,
         .affectedBytes = 800,
         .wasCancelled = true,
         .samplePaths = {"/c/b", "", "/c/s"},
         .failureReasons = {"Busy, for now", "Gone"},
         .cleanedItems = {{candidate("/c/a", 100), FileURL("/t/a"), FileURL("/t"), FileResourceIdentity{}},
                          {candidate("/c/b", 20), FileURL("/t/b")},
                          {candidate("/c/c", 3)}},
         .chainLink = CleanupAuditChainLink{"digest"}},
        {.id = *Uuid::fromString("aaaaaaaa-0000-4000-8000-000000000002"),
         .occurredAt = cleanedAt + 60,
         .operation = CleanupAuditOperation::restore,
         .source = CleanupAuditSource::macInsights,
         .requestedItemCount = 2,
         .requestedBytes = 120,
         .succeededItemCount = 1,
         .failedItemCount = 1,
         .affectedBytes = 100,
         .samplePaths = {"/c/a"},
         .failureReasons = {"Gone"}}};
}

Json document(std::vector<CleanupAuditEntry> entries, ReportExportPrivacyMode mode = full) {
    return Json::parse(exportData(std::move(entries), json, mode, exportedAt));
}

TEST(CleanupAuditExport, WritesJson) {
    Json expected = Json::parse(R"({
      "schemaVersion": 1, "kind": "cleanupAudit", "exportedAt": "2025-05-17T09:03:09.250Z",
      "summary": {"entryCount": 2, "cleanCount": 1, "restoreCount": 1, "requestedBytes": 1020,
                  "affectedBytes": 900, "failedItemCount": 3, "cancelledCount": 1, "cleanedItemCount": 30,
                  "trashMovedItemCount": 2, "trashMovedBytes": 120},
      "entries": [
        {"id": "AAAAAAAA-0000-4000-8000-000000000002", "occurredAt": "2025-05-17T08:04:09.250Z",
         "operation": "restore", "source": "macInsights", "requestedItemCount": 2, "requestedBytes": 120,
         "succeededItemCount": 1, "failedItemCount": 1, "affectedBytes": 100, "wasCancelled": false,
         "samplePaths": ["/c/a"], "failureReasons": ["Gone"], "cleanedItems": []},
        {"id": "AAAAAAAA-0000-4000-8000-000000000001", "occurredAt": "2025-05-17T08:03:09.250Z",
         "operation": "clean", "source": "cleanupDashboard", "mode": "moveToTrash", "requestedItemCount": 33,
         "requestedBytes": 900, "succeededItemCount": 30, "failedItemCount": 2, "affectedBytes": 800,
         "wasCancelled": true, "samplePaths": ["/c/b", "", "/c/s"],
         "failureReasons": ["Busy, for now", "Gone"],
         "cleanedItems": [
           {"originalPath": "/c/a", "displayName": "a", "category": "userLogs", "sizeBytes": 100,
            "trashPath": "/t/a", "restoreDetailsRecorded": true},
           {"originalPath": "/c/b", "displayName": "b", "category": "userLogs", "sizeBytes": 20,
            "trashPath": "/t/b", "restoreDetailsRecorded": false},
           {"originalPath": "/c/c", "displayName": "c", "category": "userLogs", "sizeBytes": 3,
            "restoreDetailsRecorded": false}]}]})");
    EXPECT_EQ(document(history()), expected);

    expected["privacyMode"] = "redacted";
    expected["entries"][0].update(Json::parse(
        R"({"samplePaths": ["<path:sample-1>"], "failureReasons": ["<text:failure-reason-1>"]})"));
    Json& cleanup = expected["entries"][1];
    cleanup["samplePaths"] = Json::array({"<path:sample-2>", "", "<path:sample-3>"});
    cleanup["failureReasons"] = Json::array({"<text:failure-reason-2>", "<text:failure-reason-1>"});
    cleanup["cleanedItems"][0].update({{"originalPath", "<path:sample-1>"},
                                       {"displayName", "<name:cleaned-item-1>"},
                                       {"trashPath", "<path:cleaned-trash-4>"}});
    cleanup["cleanedItems"][1].update({{"originalPath", "<path:sample-2>"},
                                       {"displayName", "<name:cleaned-item-2>"},
                                       {"trashPath", "<path:cleaned-trash-5>"}});
    cleanup["cleanedItems"][2].update(
        {{"originalPath", "<path:cleaned-original-6>"}, {"displayName", "<name:cleaned-item-3>"}});
    EXPECT_EQ(document(history(), redacted), expected);

    EXPECT_EQ(document({})["entries"], Json::array());
}

TEST(CleanupAuditExport, WritesCsv) {
    const std::string restore = "AAAAAAAA-0000-4000-8000-000000000002,2025-05-17T08:04:09.250Z,restore,"
                                "macInsights,,2,120,1,1,100,false,";
    const std::string cleanup = "AAAAAAAA-0000-4000-8000-000000000001,2025-05-17T08:03:09.250Z,clean,"
                                "cleanupDashboard,moveToTrash,33,900,30,2,800,true,";
    EXPECT_EQ(exportData(history(), csv, full, exportedAt),
              header + restore + "/c/a,Gone,0,,,0\n" + cleanup +
                  "/c/b |  | /c/s,\"Busy, for now | Gone\",3,/c/a | /c/b | /c/c,/t/a | /t/b,1\n");
    EXPECT_EQ(exportData(history(), csv, redacted, exportedAt),
              "privacy_mode,redacted\n" + header + restore +
                  "<path:sample-1>,<text:failure-reason-1>,0,,,0\n" + cleanup +
                  "<path:cleaned-original-2> |  | <path:sample-6>,"
                  "<text:failure-reason-2> | <text:failure-reason-1>,3,"
                  "<path:sample-1> | <path:cleaned-original-2> | <path:cleaned-original-3>,"
                  "<path:cleaned-trash-4> | <path:cleaned-trash-5>,1\n");
    EXPECT_EQ(exportData({}, csv, full, exportedAt), header);
}

TEST(CleanupAuditExport, KeepsEntriesOfOneInstantInTheGivenOrder) {
    std::vector<CleanupAuditEntry> entries(40);
    for (auto& entry : entries) {
        entry.id = Uuid::random();
    }
    const Json rows = document(entries)["entries"];
    for (std::size_t index = 0; index < entries.size(); ++index) {
        EXPECT_EQ(rows.at(index)["id"], entries[index].id.uuidString());
    }
}

TEST(CleanupAuditExport, KeepsTheTotalsAndDatesOfAnEditedLogInRange) {
    const CleanupAuditEntry huge{.occurredAt = Date{1e300},
                                 .requestedBytes = INT64_MAX,
                                 .succeededItemCount = INT64_MAX,
                                 .failedItemCount = INT64_MAX,
                                 .affectedBytes = INT64_MIN,
                                 .cleanedItems = {{{.sizeBytes = INT64_MAX}, FileURL("/t/a")}}};
    const Json exported = document({huge, huge, {.succeededItemCount = -9}});
    for (const char* key : {"requestedBytes", "failedItemCount", "cleanedItemCount", "trashMovedBytes"}) {
        EXPECT_EQ(exported["summary"][key], INT64_MAX) << key;
    }
    EXPECT_EQ(exported["summary"]["affectedBytes"], INT64_MIN);
    EXPECT_EQ(exported["entries"][0]["occurredAt"], "9999-12-31T23:59:59.000Z");
}

TEST(CleanupAuditExport, NamesAndWritesItsFile) {
    EXPECT_EQ(CleanupAuditExporter::suggestedFileName(cleanedAt, json, full),
              "korvane-cleanup-history-20250517-080309.json");
    EXPECT_EQ(CleanupAuditExporter::suggestedFileName(cleanedAt, csv, redacted),
              "korvane-cleanup-history-redacted-20250517-080309.csv");

    const TemporaryHome home;
    CleanupAuditExporter::writeExport(history(), json, redacted, exportedAt, home.write("export", "old"));
    EXPECT_EQ(home.read("export"), exportData(history(), json, redacted, exportedAt));
    EXPECT_THROW(CleanupAuditExporter::writeExport({}, csv, full, exportedAt, home.url("missing/export")),
                 FileError);
}

} // namespace
} // namespace korvane::testing
