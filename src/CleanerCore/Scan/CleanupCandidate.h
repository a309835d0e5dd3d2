#pragma once

#include "CleanerCore/Safety/FileResourceIdentity.h"
#include "CleanerCore/Scan/AppCacheContext.h"
#include "CleanerCore/Scan/CleanupCategory.h"
#include "Host/Date.h"
#include "Host/FileURL.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

/// One item that the user may clean.
struct CleanupCandidate {
    /// The category and the path: the same item keeps its id from one scan to the next.
    std::string id;
    FileURL url;
    std::string displayName;
    CleanupCategory category = CleanupCategory::userCaches;
    std::int64_t sizeBytes = 0;
    /// The newest date of the item and of what it holds.
    std::optional<Date> lastModified;
    std::optional<FileResourceIdentity> resourceIdentity;
    bool isSelectedByDefault = false;
    CleanupSafety safety = CleanupSafety::safe;
    bool requiresManualReviewBySource = false;
    std::optional<AppCacheContext> appCacheContext;

    /// Derives the id, names the candidate after its item if it has no name, and floors the size at 0.
    static CleanupCandidate make(CleanupCandidate fields);

    CleanupCandidate withAppCacheContext(std::optional<AppCacheContext> context) const;
    bool requiresManualReview() const;

    bool operator==(const CleanupCandidate&) const = default;
};

void to_json(Json& json, const CleanupCandidate& candidate);
void from_json(const Json& json, CleanupCandidate& candidate);

} // namespace korvane
