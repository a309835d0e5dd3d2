#pragma once

#include "CleanerCore/Insights/DuplicateFileGroup.h"
#include "CleanerCore/Insights/FileRecord.h"
#include "CleanerCore/Insights/StorageMapItem.h"

#include <limits>
#include <tuple>

// Whether `left` comes before `right` in each of the insight lists. Sort stably: most of these leave ties.
namespace korvane {

/// A missing date is later than any other.
inline Date dateForOrdering(std::optional<Date> date) {
    return date.value_or(Date{std::numeric_limits<double>::infinity()});
}

/// The larger, then the older, then the smaller path.
inline bool fileOrder(const FileInsight& left, const FileInsight& right) {
    return std::forward_as_tuple(right.sizeBytes, dateForOrdering(left.lastModified), left.url) <
           std::forward_as_tuple(left.sizeBytes, dateForOrdering(right.lastModified), right.url);
}

/// The same for the walk's records.
inline bool recordOrder(const FileRecord* left, const FileRecord* right) {
    return std::forward_as_tuple(right->allocatedSizeBytes, left->lastModified(), left->url) <
           std::forward_as_tuple(left->allocatedSizeBytes, right->lastModified(), right->url);
}

inline bool mapItemOrder(const StorageMapItem& left, const StorageMapItem& right) {
    return left.sizeBytes > right.sizeBytes;
}

inline bool groupOrder(const DuplicateFileGroup& left, const DuplicateFileGroup& right) {
    return left.reclaimableBytes() > right.reclaimableBytes();
}

inline bool findingOrder(const FileInsight& left, const FileInsight& right) {
    return left.sizeBytes > right.sizeBytes;
}

} // namespace korvane
