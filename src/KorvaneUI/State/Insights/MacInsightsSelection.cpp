#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

namespace korvane {
namespace {

const std::vector<FileInsight>& reportList(const MacStorageInsightReport& report,
                                           MacInsightFileSection section) {
    switch (section) {
    case MacInsightFileSection::largeFiles: return report.largeFiles;
    case MacInsightFileSection::downloads: return report.downloadFiles;
    case MacInsightFileSection::security:
    case MacInsightFileSection::duplicates: break;
    }
    return report.securityFindings;
}

std::int64_t bytesOf(const std::vector<DuplicateReviewFilePresentation>& rows) {
    std::int64_t bytes = 0;
    for (const auto& row : rows) {
        bytes += row.file.sizeBytes;
    }
    return bytes;
}

std::vector<FileInsight> filesOf(const std::vector<DuplicateReviewFilePresentation>& rows) {
    std::vector<FileInsight> files;
    files.reserve(rows.size());
    for (const auto& row : rows) {
        files.push_back(row.file);
    }
    return files;
}

} // namespace

const FileInsight* MacInsightsViewModel::file(const std::string& id) const {
    const auto found = fileByID_.find(id);
    return found == fileByID_.end() ? nullptr : found->second;
}

std::vector<FileInsight> MacInsightsViewModel::files(MacInsightFileSection section) const {
    if (section == MacInsightFileSection::duplicates) {
        return duplicateReviewSnapshot_.files;
    }
    return reportList(report_, section);
}

std::vector<FileInsight> MacInsightsViewModel::selectedFiles(MacInsightFileSection section) const {
    if (section == MacInsightFileSection::duplicates) {
        return duplicateReviewSnapshot_.selectedFiles;
    }
    std::vector<FileInsight> selected;
    std::ranges::copy_if(reportList(report_, section), std::back_inserter(selected),
                         [&](const FileInsight& file) { return selectedIDs_.contains(file.id); });
    return selected;
}

std::vector<FileInsight> MacInsightsViewModel::selectableFiles(MacInsightFileSection section) const {
    if (section == MacInsightFileSection::duplicates) {
        return duplicateReviewSnapshot_.selectableFiles;
    }
    std::vector<FileInsight> selectable;
    std::ranges::copy_if(reportList(report_, section), std::back_inserter(selectable),
                         [&](const FileInsight& file) { return isSelectable(file); });
    return selectable;
}

bool MacInsightsViewModel::isSelectable(const FileInsight& file) const {
    return fileByID_.contains(file.id) && selectableFileIDs_.contains(file.id);
}

void MacInsightsViewModel::selectAll(MacInsightFileSection section) {
    for (const FileInsight& file : selectableFiles(section)) {
        selectedIDs_.insert(file.id);
    }
    recomputeSelection(false, {}, {});
}

void MacInsightsViewModel::deselectAll(MacInsightFileSection section) {
    for (const FileInsight& file : files(section)) {
        selectedIDs_.erase(file.id);
    }
    recomputeSelection(false, {}, {});
}

void MacInsightsViewModel::selectExtras(const DuplicateFileGroup& group) {
    for (const FileInsight& file : selectableDuplicateExtras(group)) {
        selectedIDs_.insert(file.id);
    }
    recomputeSelection(false, {}, {group.id});
}

void MacInsightsViewModel::deselectExtras(const DuplicateFileGroup& group) {
    for (const FileInsight& file : duplicateExtras(group)) {
        selectedIDs_.erase(file.id);
    }
    recomputeSelection(false, {}, {group.id});
}

void MacInsightsViewModel::setSelected(const FileInsight& file, bool isSelected) {
    if (!isSelectable(file) || selectedIDs_.contains(file.id) == isSelected) {
        return;
    }
    if (isSelected) {
        selectedIDs_.insert(file.id);
    } else {
        selectedIDs_.erase(file.id);
    }
    recomputeSelection(false, {file.id}, {});
}

void MacInsightsViewModel::setSelected(const std::string& fileID, bool isSelected) {
    if (const FileInsight* found = file(fileID)) {
        setSelected(*found, isSelected);
    }
}

bool MacInsightsViewModel::isDuplicateKeeper(const FileInsight& file) const {
    return file.kind == FileInsightKind::duplicate && duplicateKeeperIDs_.contains(file.id);
}

std::optional<DuplicateKeeperRecommendation>
MacInsightsViewModel::duplicateKeeperRecommendation(const FileInsight& file) const {
    if (!isDuplicateKeeper(file)) {
        return std::nullopt;
    }
    const auto found = duplicateKeeperRecommendationByFileID_.find(file.id);
    return found == duplicateKeeperRecommendationByFileID_.end() ? std::nullopt
                                                                 : std::optional(found->second);
}

// Only the totals are published here, always after the presentations they describe.
void MacInsightsViewModel::recomputeSelection(bool rebuildAll,
                                              const std::unordered_set<std::string>& changedFileIDs,
                                              const std::unordered_set<std::string>& changedGroupIDs) {
    if (rebuildAll) {
        rebuildDuplicateReviewSnapshot();
    } else {
        std::unordered_set<std::string> groups = changedGroupIDs;
        for (const std::string& id : changedFileIDs) {
            if (const auto group = duplicateReviewSnapshot_.groupIDByFileID.find(id);
                group != duplicateReviewSnapshot_.groupIDByFileID.end()) {
                groups.insert(group->second);
            }
        }
        if (groups.empty()) {
            refreshDuplicateReviewSelection();
        } else {
            refreshDuplicateReviewGroups(groups);
        }
    }
    selectedCount_ = std::ssize(selectedIDs_);
    selectedBytes_ = 0;
    for (const std::string& id : selectedIDs_) {
        if (const FileInsight* selected = file(id)) {
            selectedBytes_ += selected->sizeBytes;
        }
    }
    emit selectionChanged();
}

DuplicateReviewGroupPresentation
MacInsightsViewModel::makeDuplicateReviewGroup(const DuplicateFileGroup& group) const {
    DuplicateReviewGroupPresentation presentation{.group = group};
    const FileInsight* keeper = group.keeper();
    if (auto recommendation = group.keeperRecommendation(activeFileManager_->layout())) {
        presentation.keeperRecommendation = std::move(recommendation);
    }
    for (const FileInsight& file : group.files) {
        DuplicateReviewFilePresentation row{
            .file = file,
            .role = keeper && file.id == keeper->id ? DuplicateReviewFileRole::keeper
                                                    : DuplicateReviewFileRole::extra,
            .isSelectable = isSelectable(file),
            .isSelected = selectedIDs_.contains(file.id),
        };
        if (presentation.keeperRecommendation && presentation.keeperRecommendation->keeperID == file.id) {
            row.keeperRecommendation = presentation.keeperRecommendation;
        }
        if (row.role == DuplicateReviewFileRole::keeper) {
            if (!presentation.keeper) {
                presentation.keeper = row;
            }
        } else {
            presentation.extras.push_back(row);
            if (row.isSelectable) {
                presentation.selectableExtras.push_back(row);
                if (row.isSelected) {
                    presentation.selectedExtras.push_back(row);
                }
            }
        }
        presentation.rows.push_back(std::move(row));
    }
    presentation.totalExtraBytes = bytesOf(presentation.extras);
    presentation.selectableExtraBytes = bytesOf(presentation.selectableExtras);
    presentation.selectedExtraBytes = bytesOf(presentation.selectedExtras);
    const auto selectable = std::ssize(presentation.selectableExtras);
    const auto selected = std::ssize(presentation.selectedExtras);
    using State = DuplicateGroupSelectionState;
    presentation.selectionState = selectable == 0          ? State::unavailable
                                  : selected == 0          ? State::none
                                  : selected == selectable ? State::all
                                                           : State::partial;
    return presentation;
}

void MacInsightsViewModel::rebuildDuplicateReviewSnapshot() {
    std::vector<DuplicateReviewGroupPresentation> groups;
    groups.reserve(report_.duplicateGroups.size());
    for (const DuplicateFileGroup& group : report_.duplicateGroups) {
        groups.push_back(makeDuplicateReviewGroup(group));
    }
    duplicateReviewSnapshot_ = DuplicateReviewSnapshot::make(std::move(groups));
    emit duplicateReviewGroupsReset();
}

void MacInsightsViewModel::refreshDuplicateReviewGroups(const std::unordered_set<std::string>& groupIDs) {
    if (groupIDs.empty()) {
        return;
    }
    std::vector<DuplicateReviewGroupPresentation> fresh;
    for (const DuplicateFileGroup& group : report_.duplicateGroups) {
        if (groupIDs.contains(group.id)) {
            fresh.push_back(makeDuplicateReviewGroup(group));
        }
    }
    if (fresh.empty()) {
        rebuildDuplicateReviewSnapshot();
        return;
    }
    bool patches = true;
    std::vector<std::size_t> positions;
    for (const auto& group : fresh) {
        const auto* current = duplicateReviewSnapshot_.group(group.id());
        if (current && !current->hasSameSelectableLayout(group)) {
            patches = false;
        } else if (current) {
            positions.push_back(duplicateReviewSnapshot_.groupIndexByID.at(group.id()));
        }
    }
    duplicateReviewSnapshot_ = duplicateReviewSnapshot_.updating(fresh);
    if (!patches) {
        emit duplicateReviewGroupsReset();
    } else if (!positions.empty()) {
        emit duplicateReviewGroupsChanged(positions);
    }
}

void MacInsightsViewModel::refreshDuplicateReviewSelection() {
    const DuplicateReviewSnapshot& snapshot = duplicateReviewSnapshot_;
    std::unordered_set<std::string> differing;
    for (const std::string& id : selectedIDs_) {
        if (snapshot.selectableIDs.contains(id) && !snapshot.selectedIDs.contains(id)) {
            differing.insert(id);
        }
    }
    for (const std::string& id : snapshot.selectedIDs) {
        if (!selectedIDs_.contains(id)) {
            differing.insert(id);
        }
    }
    if (differing.empty()) {
        return;
    }
    std::unordered_set<std::string> groups;
    for (const std::string& id : differing) {
        if (const auto group = snapshot.groupIDByFileID.find(id); group != snapshot.groupIDByFileID.end()) {
            groups.insert(group->second);
        }
    }
    if (groups.empty()) {
        rebuildDuplicateReviewSnapshot();
    } else {
        refreshDuplicateReviewGroups(groups);
    }
}

DuplicateReviewGroupPresentation
MacInsightsViewModel::duplicateReviewGroup(const DuplicateFileGroup& group) const {
    const auto* stored = duplicateReviewSnapshot_.group(group.id);
    return stored ? *stored : makeDuplicateReviewGroup(group);
}

std::optional<FileInsight> MacInsightsViewModel::duplicateKeeper(const DuplicateFileGroup& group) const {
    return group.keeper() ? std::optional(*group.keeper()) : std::nullopt;
}

std::vector<FileInsight> MacInsightsViewModel::duplicateExtras(const DuplicateFileGroup& group) const {
    if (const auto* stored = duplicateReviewSnapshot_.group(group.id)) {
        return filesOf(stored->extras);
    }
    return {group.extraFiles().begin(), group.extraFiles().end()};
}

std::vector<FileInsight>
MacInsightsViewModel::selectableDuplicateExtras(const DuplicateFileGroup& group) const {
    if (const auto* stored = duplicateReviewSnapshot_.group(group.id)) {
        return filesOf(stored->selectableExtras);
    }
    std::vector<FileInsight> selectable;
    std::ranges::copy_if(group.extraFiles(), std::back_inserter(selectable),
                         [&](const FileInsight& file) { return isSelectable(file); });
    return selectable;
}

std::vector<FileInsight>
MacInsightsViewModel::selectedDuplicateExtras(const DuplicateFileGroup& group) const {
    if (const auto* stored = duplicateReviewSnapshot_.group(group.id)) {
        return filesOf(stored->selectedExtras);
    }
    std::vector<FileInsight> selected = selectableDuplicateExtras(group);
    std::erase_if(selected, [&](const FileInsight& file) { return !selectedIDs_.contains(file.id); });
    return selected;
}

std::int64_t MacInsightsViewModel::duplicateExtraBytes(const DuplicateFileGroup& group) const {
    return duplicateReviewGroup(group).totalExtraBytes;
}

std::int64_t MacInsightsViewModel::selectableDuplicateExtraBytes(const DuplicateFileGroup& group) const {
    return duplicateReviewGroup(group).selectableExtraBytes;
}

std::int64_t MacInsightsViewModel::selectedDuplicateExtraBytes(const DuplicateFileGroup& group) const {
    return duplicateReviewGroup(group).selectedExtraBytes;
}

DuplicateGroupSelectionState
MacInsightsViewModel::duplicateSelectionState(const DuplicateFileGroup& group) const {
    return duplicateReviewGroup(group).selectionState;
}

} // namespace korvane
