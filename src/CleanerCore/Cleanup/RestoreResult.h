#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"

#include <string>
#include <vector>

namespace korvane {

struct RestoredCleanedItem {
    CleanedItem cleanedItem;
    FileURL restoredURL;

    bool operator==(const RestoredCleanedItem&) const = default;
};

struct FailedRestoreItem {
    CleanedItem cleanedItem;
    std::string reason;

    bool operator==(const FailedRestoreItem&) const = default;
};

/// Items that a cancelled run did not reach are in neither list.
struct RestoreResult {
    std::vector<RestoredCleanedItem> restoredItems;
    std::vector<FailedRestoreItem> failedItems;
    bool wasCancelled = false;

    bool operator==(const RestoreResult&) const = default;
};

void to_json(Json& json, const RestoredCleanedItem& item);
void from_json(const Json& json, RestoredCleanedItem& item);
void to_json(Json& json, const FailedRestoreItem& item);
void from_json(const Json& json, FailedRestoreItem& item);
void to_json(Json& json, const RestoreResult& result);
void from_json(const Json& json, RestoreResult& result);

} // namespace korvane
