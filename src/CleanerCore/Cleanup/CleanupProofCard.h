#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"
#include "Host/HomeLayout.h"
#include "Host/RawValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class CleanupProofRecommendationState { reviewReady, manualReviewRequired, blockedByPolicy };

constexpr auto rawValues(CleanupProofRecommendationState) {
    return rawValueList("reviewReady", "manualReviewRequired", "blockedByPolicy");
}

enum class CleanupProofCheckKind { directNoTouchPath, manualReviewPolicy, cleanupTimeRevalidation };

constexpr auto rawValues(CleanupProofCheckKind) {
    return rawValueList("directNoTouchPath", "manualReviewPolicy", "cleanupTimeRevalidation");
}

enum class CleanupProofCheckState { passed, needsReview, blocked, required };

constexpr auto rawValues(CleanupProofCheckState) {
    return rawValueList("passed", "needsReview", "blocked", "required");
}

struct CleanupProofCheck {
    CleanupProofCheckKind kind = CleanupProofCheckKind::directNoTouchPath;
    CleanupProofCheckState state = CleanupProofCheckState::required;

    std::string_view id() const { return rawValue(kind); }

    bool operator==(const CleanupProofCheck&) const = default;
};

/// Tells the user which checks guard a candidate. It permits nothing: a cleanup makes its own checks.
struct CleanupProofCard {
    /// So that an exported card says which rules produced it.
    std::string policyVersion;
    CleanupProofRecommendationState recommendationState = CleanupProofRecommendationState::blockedByPolicy;
    /// One of each kind, in the kinds' order.
    std::vector<CleanupProofCheck> checks;
    bool requiresCleanupTimeRevalidation = true;

    static CleanupProofCard of(const CleanupCandidate& candidate, const HomeLayout& layout);

    bool operator==(const CleanupProofCard&) const = default;
};

void to_json(Json& json, const CleanupProofCheck& check);
void from_json(const Json& json, CleanupProofCheck& check);
void to_json(Json& json, const CleanupProofCard& card);
void from_json(const Json& json, CleanupProofCard& card);

} // namespace korvane
