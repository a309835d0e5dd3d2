#include "CleanerCore/Insights/MacStorageInsightReport.h"

#include "CleanerCore/Insights/InsightOrders.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

#include <algorithm>

namespace korvane {
namespace {

void requiredMembers(auto& report, auto visit) {
    visit("scannedAt", report.scannedAt);
    visit("heatmapItems", report.heatmapItems);
    visit("largeFiles", report.largeFiles);
    visit("downloadFiles", report.downloadFiles);
    visit("duplicateGroups", report.duplicateGroups);
    visit("securityFindings", report.securityFindings);
    visit("skippedItems", report.skippedItems);
    visit("isTruncated", report.isTruncated);
    visit("systemSnapshot", report.systemSnapshot);
}

} // namespace

MacStorageInsightReport MacStorageInsightReport::make(MacStorageInsightReport fields) {
    std::ranges::stable_sort(fields.heatmapItems, mapItemOrder);
    std::ranges::stable_sort(fields.largeFiles, fileOrder);
    std::ranges::stable_sort(fields.downloadFiles, fileOrder);
    std::ranges::stable_sort(fields.duplicateGroups, groupOrder);
    std::ranges::stable_sort(fields.securityFindings, findingOrder);
    return fields;
}

MacStorageInsightReport MacStorageInsightReport::empty() {
    return {.scannedAt = Date::now(), .systemSnapshot = SystemResourceSnapshot::capture()};
}

MacStorageInsightReport
MacStorageInsightReport::replacingSystemSnapshot(SystemResourceSnapshot snapshot) const {
    MacStorageInsightReport copy = *this;
    copy.systemSnapshot = std::move(snapshot);
    return copy;
}

std::vector<const FileInsight*> MacStorageInsightReport::allFiles() const {
    std::vector<const FileInsight*> all;
    const auto add = [&](const std::vector<FileInsight>& files) {
        for (const FileInsight& file : files) {
            all.push_back(&file);
        }
    };
    add(largeFiles);
    add(downloadFiles);
    for (const DuplicateFileGroup& group : duplicateGroups) {
        add(group.files);
    }
    add(securityFindings);
    return all;
}

std::vector<FileInsight> MacStorageInsightReport::duplicateExtraFiles() const {
    std::vector<FileInsight> extras;
    for (const DuplicateFileGroup& group : duplicateGroups) {
        std::ranges::copy(group.extraFiles(), std::back_inserter(extras));
    }
    return extras;
}

std::int64_t MacStorageInsightReport::duplicateReclaimableBytes() const {
    return saturatingSum(duplicateGroups, &DuplicateFileGroup::reclaimableBytes);
}

std::int64_t MacStorageInsightReport::duplicateHardLinkedBytes() const {
    return saturatingSum(duplicateGroups, &DuplicateFileGroup::hardLinkedExtraBytes);
}

bool MacStorageInsightReport::hasHardLinkedDuplicates() const {
    return std::ranges::any_of(duplicateGroups, &DuplicateFileGroup::hasHardLinkedExtras);
}

void to_json(Json& json, const MacStorageInsightReport& report) {
    requiredMembers(report, memberWriter(json));
    writeMember(json, "hasCompletedScan", report.hasCompletedScan);
}

void from_json(const Json& json, MacStorageInsightReport& report) {
    MacStorageInsightReport fields;
    requiredMembers(fields, memberReader(json));
    // Older reports list the folders that were scanned in place of the flag.
    const auto roots = optionalMember<std::vector<FileURL>>(json, "scannedRoots");
    fields.hasCompletedScan =
        optionalMember<bool>(json, "hasCompletedScan").value_or(roots && !roots->empty());
    report = MacStorageInsightReport::make(std::move(fields));
}

} // namespace korvane
