#include "CleanerCore/Export/CleanupScanExport.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using enum ScanResultExportFormat;
using enum ReportExportPrivacyMode;

constexpr Date scannedAt{769161789.25};
const Date exportedAt = scannedAt + 3600;

const std::string header =
    "export_kind,record_type,section,path,display_name,category,insight_kind,size_bytes,last_modified,safety,"
    "selected_by_default,selected,manual_review_required,reason,detail,duplicate_group_id,duplicate_role,"
    "proof_policy_version,proof_recommendation_state,proof_check_states,proof_requires_cleanup_"
    "revalidation\n";

class CleanupScanExport : public ::testing::Test {
protected:
    std::string exported(ScanResultExportFormat format, ReportExportPrivacyMode mode) const {
        return ScanResultExporter::exportCleanupScan(report, selectedIDs, format, mode, exportedAt,
                                                     home.layout());
    }

    const TemporaryHome home;
    ScanReport report{.scannedAt = scannedAt,
                      .candidates = {CleanupCandidate::make({.url = FileURL("/c/a"),
                                                             .category = CleanupCategory::customFolder,
                                                             .sizeBytes = 300,
                                                             .lastModified = scannedAt - day,
                                                             .isSelectedByDefault = true}),
                                     CleanupCandidate::make({.url = FileURL("/c/k.kdbx"),
                                                             .displayName = "Keys",
                                                             .sizeBytes = 20,
                                                             .safety = CleanupSafety::caution,
                                                             .requiresManualReviewBySource = true})},
                      .skippedItems = {{FileURL("/c/a"), ""}, {FileURL("/c/s"), "Empty item"}}};
    const std::unordered_set<std::string> selectedIDs{"userCaches:/c/k.kdbx", "userCaches:/c/stale"};
};

TEST_F(CleanupScanExport, WritesJson) {
    Json expected = Json::parse(R"({
      "schemaVersion": 2, "kind": "cleanup", "exportedAt": "2025-05-17T09:03:09.250Z",
      "scannedAt": "2025-05-17T08:03:09.250Z",
      "summary": {"candidateCount": 2, "selectedCount": 1, "reclaimableBytes": 320, "skippedCount": 2},
      "candidates": [
        {"id": "customFolder:/c/a", "path": "/c/a", "displayName": "a", "category": "customFolder",
         "sizeBytes": 300, "lastModified": "2025-05-16T08:03:09.250Z", "safety": "safe",
         "selectedByDefault": true, "selected": false, "requiresManualReviewBySource": false,
         "proofCard": {"policyVersion": "cleanup-proof-v1", "recommendationState": "manualReviewRequired",
                       "requiresCleanupTimeRevalidation": true,
                       "checks": [{"kind": "directNoTouchPath", "state": "passed"},
                                  {"kind": "manualReviewPolicy", "state": "needsReview"},
                                  {"kind": "cleanupTimeRevalidation", "state": "required"}]}},
        {"id": "userCaches:/c/k.kdbx", "path": "/c/k.kdbx", "displayName": "Keys", "category": "userCaches",
         "sizeBytes": 20, "safety": "caution",
         "selectedByDefault": false, "selected": true, "requiresManualReviewBySource": true,
         "proofCard": {"policyVersion": "cleanup-proof-v1", "recommendationState": "blockedByPolicy",
                       "requiresCleanupTimeRevalidation": true,
                       "checks": [{"kind": "directNoTouchPath", "state": "blocked"},
                                  {"kind": "manualReviewPolicy", "state": "needsReview"},
                                  {"kind": "cleanupTimeRevalidation", "state": "required"}]}}],
      "skippedItems": [{"path": "/c/a", "reason": ""}, {"path": "/c/s", "reason": "Empty item"}]})");
    EXPECT_EQ(Json::parse(exported(json, full)), expected);

    expected["privacyMode"] = "redacted";
    for (const int index : {0, 1}) {
        const std::string end = ":cleanup-candidate-" + std::to_string(index + 1) + '>';
        expected["candidates"][index].update(
            {{"id", "<id" + end}, {"path", "<path" + end}, {"displayName", "<name" + end}});
    }
    expected["skippedItems"] = Json::parse(R"([{"path": "<path:cleanup-candidate-1>", "reason": ""},
                                    {"path": "<path:skipped-3>", "reason": "<text:skipped-reason-1>"}])");
    EXPECT_EQ(Json::parse(exported(json, redacted)), expected);

    report = {};
    const Json empty = Json::parse(exported(json, full));
    EXPECT_EQ(empty["candidates"], Json::array());
    EXPECT_EQ(empty["skippedItems"], Json::array());
}

TEST_F(CleanupScanExport, WritesCsv) {
    const auto rows = [](const std::string& first, const std::string& second, const std::string& firstSkipped,
                         const std::string& secondSkipped, const std::string& reason) {
        const std::string review = "manualReviewPolicy=needsReview;cleanupTimeRevalidation=required,true\n";
        std::string text = "cleanup,candidate,cleanup," + first;
        text += ",customFolder,,300,2025-05-16T08:03:09.250Z,safe,true,false,false,,,,,";
        text += "cleanup-proof-v1,manualReviewRequired,directNoTouchPath=passed;" + review;
        text += "cleanup,candidate,cleanup," + second + ",userCaches,,20,,caution,false,true,true,,,,,";
        text += "cleanup-proof-v1,blockedByPolicy,directNoTouchPath=blocked;" + review;
        text += "cleanup,skipped,skipped," + firstSkipped + ",,,,,,,,,,,,,,,,,\n";
        text += "cleanup,skipped,skipped," + secondSkipped + ",,,,,,,,,," + reason + ",,,,,,,\n";
        return text;
    };
    EXPECT_EQ(exported(csv, full), header + rows("/c/a,a", "/c/k.kdbx,Keys", "/c/a", "/c/s", "Empty item"));
    EXPECT_EQ(exported(csv, redacted),
              "privacy_mode,redacted\n" + header +
                  rows("<path:cleanup-candidate-1>,<name:cleanup-candidate-1>",
                       "<path:cleanup-candidate-2>,<name:cleanup-candidate-2>", "<path:cleanup-candidate-1>",
                       "<path:skipped-3>", "<text:skipped-reason-1>"));
}

TEST_F(CleanupScanExport, GivesTwoFilesTwoTokensEvenWhenTheyReadAlike) {
    report = {.skippedItems = {{FileURL("/c/\xFF")}, {FileURL("/c/\\xFF")}}};
    EXPECT_THAT(exported(csv, redacted), ::testing::HasSubstr("<path:skipped-2>"));
}

TEST_F(CleanupScanExport, NamesAndWritesItsFile) {
    using ScanResultExporter::suggestedFileName;
    EXPECT_EQ(suggestedFileName(ScanResultExportSource::cleanup, scannedAt, csv, redacted),
              "korvane-cleanup-redacted-20250517-080309.csv");
    EXPECT_EQ(suggestedFileName(ScanResultExportSource::macInsights, scannedAt, json, full),
              "korvane-macInsights-20250517-080309.json");

    ScanResultExporter::writeCleanupScanExport(report, selectedIDs, json, redacted,
                                               home.write("export", "old"), exportedAt, home.layout());
    EXPECT_EQ(home.read("export"), exported(json, redacted));
}

} // namespace
} // namespace korvane::testing
