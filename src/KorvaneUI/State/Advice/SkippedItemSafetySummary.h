#pragma once

#include "CleanerCore/Scan/SkippedItem.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace korvane {

/// How many items a scan held back, and for which sort of reason.
struct SkippedItemSafetySummary {
    struct Bucket {
        enum class Kind {
            protectedData,
            recentWork,
            symbolicLinks,
            accessOrMetadata,
            emptyOrMissing,
            scanBudget,
            scanRootBoundary,
            other,
        };

        Kind kind = Kind::other;
        std::int64_t count = 0;

        bool operator==(const Bucket&) const = default;
    };

    std::int64_t totalCount = 0;
    /// One for each kind that occurs, in the order of the kinds.
    std::vector<Bucket> buckets;

    static SkippedItemSafetySummary of(std::span<const SkippedItem> skippedItems);
    /// Knows the fixed reasons, as whole texts. Any other, such as a system error with its path, is `other`.
    static Bucket::Kind kindForReason(std::string_view reason);

    std::int64_t count(Bucket::Kind kind) const;

    bool operator==(const SkippedItemSafetySummary&) const = default;
};

constexpr auto rawValues(SkippedItemSafetySummary::Bucket::Kind) {
    return rawValueList("protectedData", "recentWork", "symbolicLinks", "accessOrMetadata", "emptyOrMissing",
                        "scanBudget", "scanRootBoundary", "other");
}

QString skipBucketTitle(SkippedItemSafetySummary::Bucket::Kind kind, AppLanguage language);
QString skipBucketExplanation(SkippedItemSafetySummary::Bucket::Kind kind, AppLanguage language);

} // namespace korvane
