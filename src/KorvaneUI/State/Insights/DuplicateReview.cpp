#include "KorvaneUI/State/Insights/DuplicateReview.h"

#include <algorithm>
#include <map>

namespace korvane {
namespace {

bool sameIDs(const std::vector<DuplicateReviewFilePresentation>& left,
             const std::vector<DuplicateReviewFilePresentation>& right) {
    return std::ranges::equal(left, right, {}, &DuplicateReviewFilePresentation::id,
                              &DuplicateReviewFilePresentation::id);
}

} // namespace

bool DuplicateReviewGroupPresentation::hasSameSelectableLayout(
    const DuplicateReviewGroupPresentation& other) const {
    return sameIDs(rows, other.rows) && sameIDs(selectableExtras, other.selectableExtras);
}

DuplicateReviewSnapshot DuplicateReviewSnapshot::make(std::vector<DuplicateReviewGroupPresentation> groups) {
    DuplicateReviewSnapshot snapshot;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const DuplicateReviewGroupPresentation& group = groups[index];
        for (const auto& row : group.rows) {
            snapshot.files.push_back(row.file);
            snapshot.groupIDByFileID.try_emplace(row.file.id, group.id());
        }
        for (const auto& row : group.selectableExtras) {
            snapshot.selectableFiles.push_back(row.file);
            snapshot.selectableIDs.insert(row.file.id);
        }
        for (const auto& row : group.selectedExtras) {
            snapshot.selectedFiles.push_back(row.file);
            snapshot.selectedIDs.insert(row.file.id);
            snapshot.selectedBytes += row.file.sizeBytes;
        }
        snapshot.groupByID.try_emplace(group.id(), group);
        snapshot.groupIndexByID.try_emplace(group.id(), index);
    }
    snapshot.groups = std::move(groups);
    return snapshot;
}

const DuplicateReviewGroupPresentation* DuplicateReviewSnapshot::group(const std::string& id) const {
    const auto found = groupByID.find(id);
    return found == groupByID.end() ? nullptr : &found->second;
}

DuplicateReviewSnapshot
DuplicateReviewSnapshot::updating(const std::vector<DuplicateReviewGroupPresentation>& fresh) const {
    if (fresh.empty()) {
        return *this;
    }
    std::unordered_map<std::string, const DuplicateReviewGroupPresentation*> freshByID;
    for (const auto& group : fresh) {
        freshByID[group.id()] = &group;
    }
    DuplicateReviewSnapshot updated = *this;
    std::unordered_set<std::string> changedGroups;
    std::map<std::size_t, const DuplicateReviewGroupPresentation*> changes;
    for (const auto& group : fresh) {
        const auto position = groupIndexByID.find(group.id());
        const DuplicateReviewGroupPresentation* current = this->group(group.id());
        if (position == groupIndexByID.end() || !current) {
            continue;
        }
        if (!current->hasSameSelectableLayout(group)) {
            // The report or what may be selected changed under the snapshot: build it whole.
            std::vector<DuplicateReviewGroupPresentation> groupsNow = groups;
            for (auto& each : groupsNow) {
                if (const auto replacement = freshByID.find(each.id()); replacement != freshByID.end()) {
                    each = *replacement->second;
                }
            }
            return make(std::move(groupsNow));
        }
        updated.groups[position->second] = group;
        updated.groupByID[group.id()] = group;
        changedGroups.insert(group.id());
        changes[position->second] = &group;
        for (const auto& row : current->selectedExtras) {
            updated.selectedIDs.erase(row.file.id);
        }
        for (const auto& row : group.selectedExtras) {
            updated.selectedIDs.insert(row.file.id);
        }
        updated.selectedBytes += group.selectedExtraBytes - current->selectedExtraBytes;
    }
    if (changes.empty()) {
        return *this;
    }

    const auto positionOf = [&](const FileInsight& file) -> std::optional<std::size_t> {
        const auto groupID = groupIDByFileID.find(file.id);
        if (groupID == groupIDByFileID.end()) {
            return std::nullopt;
        }
        const auto position = groupIndexByID.find(groupID->second);
        return position == groupIndexByID.end() ? std::nullopt : std::optional(position->second);
    };
    std::vector<FileInsight> kept;
    for (const FileInsight& file : selectedFiles) {
        const auto groupID = groupIDByFileID.find(file.id);
        if (groupID == groupIDByFileID.end() || !changedGroups.contains(groupID->second)) {
            kept.push_back(file);
        }
    }
    // The changes come in order of position, so each one goes before the first later group's files.
    for (const auto& change : changes) {
        const auto& [position, group] = change;
        auto before = std::ranges::find_if(kept, [&, position = change.first](const FileInsight& file) {
            const auto filePosition = positionOf(file);
            return filePosition && *filePosition > position;
        });
        for (const auto& row : group->selectedExtras) {
            before = std::next(kept.insert(before, row.file));
        }
    }
    updated.selectedFiles = std::move(kept);
    return updated;
}

} // namespace korvane
