#include "CleanerCore/Cleanup/CleanupProofCard.h"

#include "CleanerCore/Safety/ProtectedUserData.h"
#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void checkMembers(auto& check, auto visit) {
    visit("kind", check.kind);
    visit("state", check.state);
}

void cardMembers(auto& card, auto visit) {
    visit("policyVersion", card.policyVersion);
    visit("recommendationState", card.recommendationState);
    visit("checks", card.checks);
    visit("requiresCleanupTimeRevalidation", card.requiresCleanupTimeRevalidation);
}

CleanupProofRecommendationState recommendation(bool isProtected, bool needsManualReview) {
    using enum CleanupProofRecommendationState;
    if (isProtected) {
        return blockedByPolicy;
    }
    return needsManualReview ? manualReviewRequired : reviewReady;
}

} // namespace

CleanupProofCard CleanupProofCard::of(const CleanupCandidate& candidate, const HomeLayout& layout) {
    using enum CleanupProofCheckKind;
    using enum CleanupProofCheckState;
    const bool isProtected = isProtectedUserDataPath(candidate.url, layout);
    const bool needsManualReview = candidate.requiresManualReview();
    return {.policyVersion = "cleanup-proof-v1",
            .recommendationState = recommendation(isProtected, needsManualReview),
            .checks = {{directNoTouchPath, isProtected ? blocked : passed},
                       {manualReviewPolicy, needsManualReview ? needsReview : passed},
                       {cleanupTimeRevalidation, required}},
            .requiresCleanupTimeRevalidation = true};
}

void to_json(Json& json, const CleanupProofCheck& check) {
    checkMembers(check, memberWriter(json));
}

void from_json(const Json& json, CleanupProofCheck& check) {
    checkMembers(check, memberReader(json));
}

void to_json(Json& json, const CleanupProofCard& card) {
    cardMembers(card, memberWriter(json));
}

void from_json(const Json& json, CleanupProofCard& card) {
    cardMembers(card, memberReader(json));
}

} // namespace korvane
