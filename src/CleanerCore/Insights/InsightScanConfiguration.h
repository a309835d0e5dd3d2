#pragma once

#include <cstdint>

namespace korvane {

/// The limits of an insight scan, with their standard values.
struct InsightScanConfiguration {
    static constexpr std::int64_t mebibyte = 1 << 20;

    std::int64_t minimumLargeFileBytes = 100 * mebibyte;
    std::int64_t minimumDuplicateFileBytes = 20 * mebibyte;
    /// In seconds. A newer file is listed neither as large nor as a download.
    double minimumReviewFileAge = 86'400;
    /// All the packages of a scan share as many again.
    std::int64_t maximumVisitedItemsPerRoot = 8'000;
    /// For each list, and for the files of one size that are compared.
    std::int64_t maximumResultCount = 250;
    std::int64_t maximumRecentReviewSkippedItems = 250;
    std::int64_t maximumDuplicateHashFiles = 500;
    std::int64_t maximumDuplicateFullHashBytesPerFile = 512 * mebibyte;
    std::int64_t maximumDuplicateHashBytes = 1024 * mebibyte;
    std::int64_t maximumDuplicateFingerprintFiles = 2'000;
    std::int64_t maximumDuplicateFingerprintBytes = 256 * mebibyte;

    /// Raises each limit to the least that is of use, and holds the age to 30 days.
    static InsightScanConfiguration make(InsightScanConfiguration fields);

    bool operator==(const InsightScanConfiguration&) const = default;
};

} // namespace korvane
