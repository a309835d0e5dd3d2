#include "CleanerCore/Scan/CleanupCandidate.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void members(auto& candidate, auto visit) {
    visit("id", candidate.id);
    visit("url", candidate.url);
    visit("displayName", candidate.displayName);
    visit("category", candidate.category);
    visit("sizeBytes", candidate.sizeBytes);
    visit("lastModified", candidate.lastModified);
    visit("resourceIdentity", candidate.resourceIdentity);
    visit("isSelectedByDefault", candidate.isSelectedByDefault);
    visit("safety", candidate.safety);
    visit("appCacheContext", candidate.appCacheContext);
}

} // namespace

CleanupCandidate CleanupCandidate::make(CleanupCandidate fields) {
    fields.id = std::string(rawValue(fields.category)) + ':' + fields.url.identifierText();
    if (fields.displayName.empty()) {
        fields.displayName = fields.url.displayName();
    }
    fields.sizeBytes = atLeastZero(fields.sizeBytes);
    return fields;
}

CleanupCandidate CleanupCandidate::withAppCacheContext(std::optional<AppCacheContext> context) const {
    CleanupCandidate copy = make(*this);
    copy.appCacheContext = std::move(context);
    return copy;
}

bool CleanupCandidate::requiresManualReview() const {
    return CleanupManualReviewPolicy::requiresManualReview(category, safety, requiresManualReviewBySource);
}

void to_json(Json& json, const CleanupCandidate& candidate) {
    members(candidate, memberWriter(json));
    writeMember(json, "requiresManualReviewBySource", candidate.requiresManualReviewBySource);
}

void from_json(const Json& json, CleanupCandidate& candidate) {
    members(candidate, memberReader(json));
    candidate.requiresManualReviewBySource =
        optionalMember<bool>(json, "requiresManualReviewBySource").value_or(false);
}

} // namespace korvane
