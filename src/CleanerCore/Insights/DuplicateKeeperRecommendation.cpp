#include "CleanerCore/Insights/DuplicateKeeperRecommendation.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void members(auto& recommendation, auto visit) {
    visit("groupID", recommendation.groupID);
    visit("keeperID", recommendation.keeperID);
    visit("keeperPath", recommendation.keeperPath);
    visit("duplicateCount", recommendation.duplicateCount);
    visit("reasons", recommendation.reasons);
}

} // namespace

DuplicateKeeperRecommendation DuplicateKeeperRecommendation::make(DuplicateKeeperRecommendation fields) {
    fields.duplicateCount = atLeastZero(fields.duplicateCount);
    if (fields.reasons.empty()) {
        fields.reasons.push_back(DuplicateKeeperRecommendationReason::deterministicPathTieBreak);
    }
    return fields;
}

void to_json(Json& json, const DuplicateKeeperRecommendation& recommendation) {
    members(recommendation, memberWriter(json));
}

void from_json(const Json& json, DuplicateKeeperRecommendation& recommendation) {
    members(recommendation, memberReader(json));
    recommendation = DuplicateKeeperRecommendation::make(std::move(recommendation));
}

} // namespace korvane
