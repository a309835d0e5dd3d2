#pragma once

#include "Host/Json.h"
#include "Host/RawValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

enum class DuplicateKeeperRecommendationReason {
    preferredLocation,
    olderModificationDate,
    deterministicPathTieBreak,
};

constexpr auto rawValues(DuplicateKeeperRecommendationReason) {
    return rawValueList("preferredLocation", "olderModificationDate", "deterministicPathTieBreak");
}

/// Why one copy of a duplicate group is the one to keep.
struct DuplicateKeeperRecommendation {
    std::string groupID;
    std::string keeperID;
    /// For people to read.
    std::string keeperPath;
    /// The keeper counts too.
    std::int64_t duplicateCount = 0;
    std::vector<DuplicateKeeperRecommendationReason> reasons;

    /// Floors the count at 0, and gives the path as the reason where there is no other.
    static DuplicateKeeperRecommendation make(DuplicateKeeperRecommendation fields);

    bool operator==(const DuplicateKeeperRecommendation&) const = default;
};

void to_json(Json& json, const DuplicateKeeperRecommendation& recommendation);
void from_json(const Json& json, DuplicateKeeperRecommendation& recommendation);

} // namespace korvane
