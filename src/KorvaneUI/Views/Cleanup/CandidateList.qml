import QtQuick
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The rows of the candidate list. Only those near the viewport exist.
KorvaneList {
    id: list

    required property CleanupPresenter cleanup

    model: cleanup.candidates
    spacing: 10
    topMargin: 10
    bottomMargin: 10
    leftMargin: 10
    rightMargin: 14
    reuseItems: false
    cacheBuffer: 400
    T.ScrollBar.vertical: KScrollBar { visible: size < 1 }
    Accessible.role: Accessible.List
    Accessible.name: Copy.current.cleanupCandidatesTitle()

    // The first candidate's check box, once its row is made: where a review begins.
    function firstCandidate() {
        for (let index = 0; index < count; ++index) {
            const row = itemAtIndex(index);
            if (!row)
                return null;
            if (row.model.kind === "candidate")
                return row.candidateRow ? row.candidateRow.firstControl : null;
        }
        return null;
    }

    delegate: CandidateListRow {
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        cleanup: list.cleanup
        candidates: list.cleanup.candidates
    }
}
