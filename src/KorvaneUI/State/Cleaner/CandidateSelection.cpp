#include "KorvaneUI/State/Cleaner/CandidateSelection.h"

#include <algorithm>

namespace korvane {

CandidateSelection::CandidateSelection(const CandidateList& list)
    : list_(list), report_(list.indexedReport()), selected_(report_->candidates().size()) {
    connect(&list, &CandidateList::reportChanged, this, &CandidateSelection::followReport);
}

bool CandidateSelection::allCandidatesSelected() const {
    return hasSelection() && selectedCount() == std::ssize(selected_);
}

bool CandidateSelection::isSelected(const CleanupCandidate& candidate) const {
    const auto row = report_->row(candidate);
    return row && selected_[*row];
}

SectionSelectionState CandidateSelection::selectionState(Candidates candidates) const {
    const auto count = std::ranges::count_if(
        candidates, [&](const CleanupCandidate* candidate) { return isSelected(*candidate); });
    if (count == 0) {
        return SectionSelectionState::none;
    }
    return count == std::ssize(candidates) ? SectionSelectionState::all : SectionSelectionState::some;
}

CandidateIDs CandidateSelection::selectedIDs() const {
    return idsOf(selectedCandidates());
}

std::vector<const CleanupCandidate*>
CandidateSelection::selectedCandidates(const SelectionSnapshot* snapshot) const {
    if (!snapshot) {
        return candidatesAt(selected_);
    }
    Rows rows(selected_.size());
    for (const std::string& id : snapshot->ids) {
        if (const auto row = report_->row(id)) {
            rows[*row] = true;
        }
    }
    return candidatesAt(rows);
}

void CandidateSelection::setCandidate(const CleanupCandidate& candidate, bool selected) {
    setCandidates(std::array{&candidate}, selected);
}

void CandidateSelection::setCandidates(Candidates candidates, bool selected) {
    select(marked(selected_, candidates, selected));
}

void CandidateSelection::toggleSelection(Candidates candidates) {
    Rows withAll = marked(selected_, candidates, true);
    select(withAll == selected_ ? marked(selected_, candidates, false) : std::move(withAll));
}

void CandidateSelection::selectAllCandidates() {
    selectWhere([](const CleanupCandidate&) { return true; });
}

void CandidateSelection::selectDefaultCandidates() {
    selectWhere(&CleanupCandidate::isSelectedByDefault);
}

void CandidateSelection::clearSelection() {
    select(Rows(selected_.size()));
}

void CandidateSelection::deselectHiddenCandidates(AppLanguage language) {
    setCandidates(candidatesAt(hiddenSelectedRows(list_.candidateSections(language))), false);
}

std::int64_t
CandidateSelection::hiddenSelectedCount(std::span<const CandidateListSection> visibleSections) const {
    return std::ranges::count(hiddenSelectedRows(visibleSections), true);
}

std::int64_t CandidateSelection::hiddenSelectedCount(const CandidateIDs& visibleCandidateIDs) const {
    return std::ranges::count_if(selectedCandidates(), [&](const CleanupCandidate* candidate) {
        return !visibleCandidateIDs.contains(candidate->id);
    });
}

SelectionSnapshot CandidateSelection::selectionSnapshot() const {
    return {selectedIDs(), selectedCount(), selectedBytes(), selectionContainsNonSafe()};
}

SelectionSnapshot CandidateSelection::selectionSnapshot(const CandidateIDs& visibleCandidateIDs) const {
    SelectionSnapshot snapshot = selectionSnapshot();
    snapshot.hiddenSelectedCount = hiddenSelectedCount(visibleCandidateIDs);
    return snapshot;
}

CleanupSelectionPreview CandidateSelection::makeSelectionPreview(const SelectionSnapshot* snapshot) const {
    return CleanupSelectionPreview::ofEach(selectedCandidates(snapshot));
}

void CandidateSelection::followReport() {
    const auto wasSelected = selectedCandidates();
    // They point into the former report.
    const auto former = std::exchange(report_, list_.indexedReport());
    selected_ = marked(Rows(report_->candidates().size()), wasSelected, true);
    refreshSelectionSummary();
}

CandidateSelection::Rows CandidateSelection::marked(Rows rows, Candidates candidates, bool flag) const {
    for (const CleanupCandidate* candidate : candidates) {
        if (const auto row = report_->row(*candidate)) {
            rows[*row] = flag;
        }
    }
    return rows;
}

CandidateSelection::Rows
CandidateSelection::hiddenSelectedRows(std::span<const CandidateListSection> visibleSections) const {
    Rows rows = selected_;
    for (const CandidateListSection& section : visibleSections) {
        rows = marked(std::move(rows), section.candidates, false);
    }
    return rows;
}

std::vector<const CleanupCandidate*> CandidateSelection::candidatesAt(const Rows& rows) const {
    std::vector<const CleanupCandidate*> candidates;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row]) {
            candidates.push_back(&report_->candidates()[row]);
        }
    }
    return candidates;
}

void CandidateSelection::selectWhere(const std::function<bool(const CleanupCandidate&)>& isWanted) {
    Rows rows(selected_.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = isWanted(report_->candidates()[row]);
    }
    select(std::move(rows));
}

void CandidateSelection::select(Rows rows) {
    if (rows != selected_) {
        selected_ = std::move(rows);
        refreshSelectionSummary();
    }
}

void CandidateSelection::refreshSelectionSummary() {
    preview_ = makeSelectionPreview();
    emit changed();
}

} // namespace korvane
