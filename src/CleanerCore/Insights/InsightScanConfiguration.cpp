#include "CleanerCore/Insights/InsightScanConfiguration.h"

#include <algorithm>

namespace korvane {

InsightScanConfiguration InsightScanConfiguration::make(InsightScanConfiguration fields) {
    const auto raise = [](std::int64_t& value, std::int64_t least) { value = std::max(value, least); };
    raise(fields.minimumLargeFileBytes, 1);
    raise(fields.minimumDuplicateFileBytes, 1);
    raise(fields.maximumVisitedItemsPerRoot, 128);
    raise(fields.maximumResultCount, 20);
    raise(fields.maximumRecentReviewSkippedItems, 0);
    raise(fields.maximumDuplicateHashFiles, 1);
    raise(fields.maximumDuplicateFullHashBytesPerFile, mebibyte);
    raise(fields.maximumDuplicateHashBytes, mebibyte);
    raise(fields.maximumDuplicateFingerprintFiles, 1);
    raise(fields.maximumDuplicateFingerprintBytes, 1);

    constexpr double longestAge = 30 * 86'400;
    double& age = fields.minimumReviewFileAge;
    age = age > 0 ? std::min(age, longestAge) : 0;
    return fields;
}

} // namespace korvane
