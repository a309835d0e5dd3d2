#pragma once

#include "CleanerCore/Insights/DuplicateFileGroup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvane {

enum class DuplicateReviewFileRole { keeper, extra };

enum class DuplicateGroupSelectionState { unavailable, none, partial, all };

constexpr auto rawValues(DuplicateGroupSelectionState) {
    return rawValueList("unavailable", "none", "partial", "all");
}

/// One copy of a duplicate group, as the duplicates page lists it.
struct DuplicateReviewFilePresentation {
    FileInsight file;
    DuplicateReviewFileRole role = DuplicateReviewFileRole::extra;
    bool isSelectable = false;
    bool isSelected = false;
    /// Only on the keeper's row.
    std::optional<DuplicateKeeperRecommendation> keeperRecommendation;

    const std::string& id() const { return file.id; }
    bool operator==(const DuplicateReviewFilePresentation&) const = default;
};

/// One duplicate group with its rows split by what the user may do with them.
struct DuplicateReviewGroupPresentation {
    DuplicateFileGroup group;
    /// Keeper first, in the group's order.
    std::vector<DuplicateReviewFilePresentation> rows;
    std::optional<DuplicateReviewFilePresentation> keeper;
    std::vector<DuplicateReviewFilePresentation> extras;
    std::vector<DuplicateReviewFilePresentation> selectableExtras;
    /// A selected copy that may not be selected is left out.
    std::vector<DuplicateReviewFilePresentation> selectedExtras;
    // At full size, hard links included: what a cleanup frees is the group's reclaimable bytes.
    std::int64_t totalExtraBytes = 0;
    std::int64_t selectableExtraBytes = 0;
    std::int64_t selectedExtraBytes = 0;
    DuplicateGroupSelectionState selectionState = DuplicateGroupSelectionState::unavailable;
    std::optional<DuplicateKeeperRecommendation> keeperRecommendation;

    const std::string& id() const { return group.id; }
    /// The same rows and the same selectable extras, so that only the ticks may differ.
    bool hasSameSelectableLayout(const DuplicateReviewGroupPresentation& other) const;

    bool operator==(const DuplicateReviewGroupPresentation&) const = default;
};

/// The duplicate groups of a report as presented, with lookups by group and by file. A change of the
/// selection patches the groups it touches instead of building all of them again.
struct DuplicateReviewSnapshot {
    std::vector<FileInsight> files;
    std::vector<FileInsight> selectableFiles;
    std::unordered_set<std::string> selectableIDs;
    /// In group order, then row order.
    std::vector<FileInsight> selectedFiles;
    std::unordered_set<std::string> selectedIDs;
    std::int64_t selectedBytes = 0;
    std::vector<DuplicateReviewGroupPresentation> groups;
    // A repeated id keeps its first group.
    std::unordered_map<std::string, DuplicateReviewGroupPresentation> groupByID;
    std::unordered_map<std::string, std::size_t> groupIndexByID;
    std::unordered_map<std::string, std::string> groupIDByFileID;

    static DuplicateReviewSnapshot make(std::vector<DuplicateReviewGroupPresentation> groups);
    static DuplicateReviewSnapshot empty() { return make({}); }

    /// Replaces groups that it holds by fresh presentations of them. Groups it does not hold are ignored.
    /// If a group's rows changed, builds the whole snapshot again.
    DuplicateReviewSnapshot updating(const std::vector<DuplicateReviewGroupPresentation>& fresh) const;

    const DuplicateReviewGroupPresentation* group(const std::string& id) const;
};

} // namespace korvane
