#pragma once

#include "CleanerCore/Cleanup/CleanupSelectionPreview.h"
#include "KorvaneUI/State/Cleaner/CandidateList.h"

#include <span>

namespace korvane {

enum class SectionSelectionState { none, some, all };

/// The selection as a confirmation shows it. Confirming cleans exactly these ids.
struct SelectionSnapshot {
    CandidateIDs ids;
    std::int64_t count = 0;
    std::int64_t bytes = 0;
    bool containsNonSafe = false;
    /// How many of them the list did not show.
    std::int64_t hiddenSelectedCount = 0;
};

/// Which of a list's candidates are selected, whether or not its filters show them. When the list gets
/// another report, those that are still in it stay selected.
class CandidateSelection : public QObject {
    Q_OBJECT

public:
    /// Candidates are told by their id, so those of an earlier report will do.
    using Candidates = std::span<const CleanupCandidate* const>;

    explicit CandidateSelection(const CandidateList& list);

    const CleanupSelectionPreview& selectionPreview() const { return preview_; }
    std::int64_t selectedCount() const { return preview_.count; }
    std::int64_t selectedBytes() const { return preview_.bytes; }
    bool selectionContainsNonSafe() const { return preview_.containsNonSafe(); }
    bool hasSelection() const { return selectedCount() > 0; }
    bool allCandidatesSelected() const;

    bool isSelected(const CleanupCandidate& candidate) const;
    SectionSelectionState selectionState(Candidates candidates) const;
    CandidateIDs selectedIDs() const;
    /// Those of the snapshot that are still listed or, without one, those selected now. In the report's
    /// order.
    std::vector<const CleanupCandidate*>
    selectedCandidates(const SelectionSnapshot* snapshot = nullptr) const;

    // What is not in the report is passed over.
    void setCandidate(const CleanupCandidate& candidate, bool selected);
    void setCandidates(Candidates candidates, bool selected);
    /// Deselects them if all are selected, and selects them otherwise.
    void toggleSelection(Candidates candidates);
    void selectAllCandidates();
    void selectDefaultCandidates();
    void clearSelection();
    void deselectHiddenCandidates(AppLanguage language);

    std::int64_t hiddenSelectedCount(std::span<const CandidateListSection> visibleSections) const;
    std::int64_t hiddenSelectedCount(const CandidateIDs& visibleCandidateIDs) const;
    SelectionSnapshot selectionSnapshot() const;
    SelectionSnapshot selectionSnapshot(const CandidateIDs& visibleCandidateIDs) const;
    CleanupSelectionPreview makeSelectionPreview(const SelectionSnapshot* snapshot = nullptr) const;

signals:
    void changed();

private:
    /// One flag for each row of the report.
    using Rows = std::vector<bool>;

    void followReport();
    Rows marked(Rows rows, Candidates candidates, bool flag) const;
    Rows hiddenSelectedRows(std::span<const CandidateListSection> visibleSections) const;
    std::vector<const CleanupCandidate*> candidatesAt(const Rows& rows) const;
    void selectWhere(const std::function<bool(const CleanupCandidate&)>& isWanted);
    void select(Rows rows);
    void refreshSelectionSummary();

    const CandidateList& list_;
    std::shared_ptr<const IndexedReport> report_;
    Rows selected_;
    CleanupSelectionPreview preview_;
};

} // namespace korvane
