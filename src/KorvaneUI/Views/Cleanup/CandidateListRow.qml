import QtQuick
import Korvane.Design
import Korvane.Views

// One row of the candidate list: a section's header, or a candidate.
FocusScope {
    id: row

    required property var model
    required property int index
    required property CleanupPresenter cleanup
    required property CandidateListModel candidates

    implicitHeight: model.kind === "section" ? header.implicitHeight : candidate.implicitHeight
    readonly property Item candidateRow: candidate.item

    CandidateSectionHeader {
        id: header
        visible: row.model.kind === "section"
        width: parent.width
        title: visible ? row.model.sectionTitle : ""
        summary: visible ? row.model.sectionSummary : ""
        state_: visible ? row.model.sectionState : "none"
        toggleName: visible ? row.model.sectionToggleName : ""
        stateName: visible ? row.model.sectionStateName : ""
        enabled: !row.cleanup.busy
        onToggled: row.candidates.toggleSection(row.index)
    }
    Loader {
        id: candidate
        active: row.model.kind === "candidate"
        visible: active
        width: parent.width
        sourceComponent: CandidateRow {
            model: row.model
            onToggled: row.candidates.toggle(row.index)
            onDetailsToggled: row.candidates.toggleDetails(row.index)
            onRevealed: row.cleanup.revealInFinder(row.index)
            onIgnored: duration => row.candidates.ignore(row.index, duration)
        }
    }
}
