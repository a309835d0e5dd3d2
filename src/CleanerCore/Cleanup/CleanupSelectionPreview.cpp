#include "CleanerCore/Cleanup/CleanupSelectionPreview.h"

#include "CleanerCore/Support/Totals.h"

#include <algorithm>

namespace korvane {
namespace {

auto& counter(auto& breakdown, CleanupSafety safety) {
    switch (safety) {
    case CleanupSafety::safe: return breakdown.safeCount;
    case CleanupSafety::caution: return breakdown.cautionCount;
    case CleanupSafety::manualReview: break;
    }
    return breakdown.manualReviewCount;
}

bool comesBefore(const CleanupPreviewCategorySummary& left, const CleanupPreviewCategorySummary& right) {
    return left.bytes != right.bytes ? left.bytes > right.bytes
                                     : rawValue(left.category) < rawValue(right.category);
}

CleanupSelectionPreview previewOf(const auto& items, auto candidateOf) {
    CleanupSelectionPreview preview{.count = std::ssize(items)};
    auto& summaries = preview.categorySummaries;
    for (const CleanupCategory category : allCases<CleanupCategory>()) {
        summaries.push_back({.category = category});
    }
    for (const auto& item : items) {
        const CleanupCandidate& candidate = candidateOf(item);
        preview.bytes = saturatingAdd(preview.bytes, candidate.sizeBytes);
        ++counter(preview.safetyBreakdown, candidate.safety);
        auto& summary = summaries[static_cast<std::size_t>(candidate.category)];
        ++summary.count;
        summary.bytes = saturatingAdd(summary.bytes, candidate.sizeBytes);
    }
    std::erase_if(summaries, [](const auto& summary) { return summary.count == 0; });
    std::sort(summaries.begin(), summaries.end(), comesBefore);
    return preview;
}

} // namespace

CleanupSafetyBreakdown CleanupSafetyBreakdown::of(std::span<const CleanupCandidate> candidates) {
    CleanupSafetyBreakdown breakdown;
    for (const CleanupCandidate& candidate : candidates) {
        ++counter(breakdown, candidate.safety);
    }
    return breakdown;
}

std::int64_t CleanupSafetyBreakdown::count(CleanupSafety safety) const {
    return counter(*this, safety);
}

CleanupSelectionPreview CleanupSelectionPreview::of(std::span<const CleanupCandidate> candidates) {
    return previewOf(candidates, std::identity());
}

CleanupSelectionPreview CleanupSelectionPreview::ofEach(std::span<const CleanupCandidate* const> candidates) {
    return previewOf(
        candidates, [](const CleanupCandidate* candidate) -> auto& { return *candidate; });
}

bool CleanupSelectionPreview::containsNonSafe() const {
    return safetyBreakdown.cautionCount > 0 || safetyBreakdown.manualReviewCount > 0;
}

std::optional<CleanupSafety> CleanupSelectionPreview::strictestSafety() const {
    std::optional<CleanupSafety> strictest;
    for (const CleanupSafety safety : allCases<CleanupSafety>()) {
        if (safetyBreakdown.count(safety) > 0) {
            strictest = safety;
        }
    }
    return strictest;
}

} // namespace korvane
