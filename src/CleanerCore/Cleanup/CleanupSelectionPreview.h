#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

struct CleanupSafetyBreakdown {
    std::int64_t safeCount = 0;
    std::int64_t cautionCount = 0;
    std::int64_t manualReviewCount = 0;

    static CleanupSafetyBreakdown of(std::span<const CleanupCandidate> candidates);

    std::int64_t count(CleanupSafety safety) const;

    bool operator==(const CleanupSafetyBreakdown&) const = default;
};

struct CleanupPreviewCategorySummary {
    CleanupCategory category = CleanupCategory::userCaches;
    std::int64_t count = 0;
    std::int64_t bytes = 0;

    CleanupCategory id() const { return category; }

    bool operator==(const CleanupPreviewCategorySummary&) const = default;
};

/// What a selection amounts to, before anything is moved.
struct CleanupSelectionPreview {
    std::int64_t count = 0;
    std::int64_t bytes = 0;
    CleanupSafetyBreakdown safetyBreakdown;
    /// One for each category present: largest first, then by raw value.
    std::vector<CleanupPreviewCategorySummary> categorySummaries;

    static CleanupSelectionPreview of(std::span<const CleanupCandidate> candidates);
    static CleanupSelectionPreview ofEach(std::span<const CleanupCandidate* const> candidates);

    bool containsNonSafe() const;
    /// Absent for an empty selection.
    std::optional<CleanupSafety> strictestSafety() const;

    bool operator==(const CleanupSelectionPreview&) const = default;
};

} // namespace korvane
