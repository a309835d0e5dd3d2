#include "CleanerCore/Scan/ScanReport.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

#include <algorithm>

namespace korvane {
namespace {

void requiredMembers(auto& report, auto visit) {
    visit("scannedAt", report.scannedAt);
    visit("candidates", report.candidates);
    visit("skippedItems", report.skippedItems);
}

bool comesBefore(const CleanupCandidate& left, const CleanupCandidate& right) {
    return left.safety != right.safety ? left.safety < right.safety : left.sizeBytes > right.sizeBytes;
}

} // namespace

ScanReport ScanReport::make(ScanReport fields) {
    // Candidates are large to move, and most reports are made from one that is already in order.
    if (!std::is_sorted(fields.candidates.begin(), fields.candidates.end(), comesBefore)) {
        std::stable_sort(fields.candidates.begin(), fields.candidates.end(), comesBefore);
    }
    return fields;
}

ScanReport ScanReport::replacingCandidates(std::vector<CleanupCandidate> newCandidates,
                                           std::optional<std::vector<SkippedItem>> newSkippedItems) const {
    return make({.scannedAt = scannedAt,
                 .candidates = std::move(newCandidates),
                 .skippedItems = std::move(newSkippedItems).value_or(skippedItems),
                 .scannedRoots = scannedRoots,
                 .hasCompletedScan = hasCompletedScan});
}

std::int64_t ScanReport::totalBytes() const {
    return saturatingSum(candidates, &CleanupCandidate::sizeBytes);
}

ScanCoverage ScanReport::coverage(const FileURL& url) const {
    return StoragePathContainment::coverage(url, scannedRoots);
}

bool ScanReport::isCovered(const FileURL& url) const {
    return StoragePathContainment::isCovered(url, scannedRoots);
}

void to_json(Json& json, const ScanReport& report) {
    requiredMembers(report, memberWriter(json));
    writeMember(json, "scannedRoots", report.scannedRoots);
    writeMember(json, "hasCompletedScan", report.hasCompletedScan);
}

void from_json(const Json& json, ScanReport& report) {
    ScanReport fields;
    requiredMembers(fields, memberReader(json));
    if (auto roots = optionalMember<std::vector<FileURL>>(json, "scannedRoots")) {
        fields.scannedRoots = std::move(*roots);
    }
    fields.hasCompletedScan =
        optionalMember<bool>(json, "hasCompletedScan").value_or(!fields.scannedRoots.empty());
    report = ScanReport::make(std::move(fields));
}

} // namespace korvane
