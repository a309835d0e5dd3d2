import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Why one candidate was offered: the rule, what was observed, the safety check and the conclusion, the volume
// that holds it and the program's access, and what the user can do about it.
ColumnLayout {
    id: table

    required property EvidencePresenter evidence
    /// As `EvidencePresenter.verdictEntries` lists it.
    required property var entry

    spacing: 8

    component EvidenceRow: RowLayout {
        id: evidenceRow
        property string label
        property string chip
        property string chipRole
        property string sentence
        property bool mono: false
        spacing: 10
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ", " + chip + ", " + sentence

        KText {
            text: evidenceRow.label
            size: 11.5
            weight: Font.DemiBold
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.preferredWidth: 62
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        EvidenceChip {
            text: evidenceRow.chip
            role: evidenceRow.chipRole
            Layout.alignment: Qt.AlignTop
        }
        KText {
            text: evidenceRow.sentence
            size: evidenceRow.mono ? 12 : 12.5
            mono: evidenceRow.mono
            color: Theme.palette.ink2
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
    }

    component ValueLine: RowLayout {
        id: valueLine
        property string label
        property string value
        spacing: 10
        Layout.fillWidth: true
        KText {
            text: valueLine.label
            size: 11.5
            weight: Font.DemiBold
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.preferredWidth: 62
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        KText {
            text: valueLine.value
            size: 11.5
            mono: true
            color: Theme.palette.ink2
            maximumLineCount: 1
            elide: Text.ElideMiddle
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }

    KText {
        text: table.entry.path
        size: 11.5
        weight: Font.Medium
        mono: true
        color: Theme.palette.ink2
        maximumLineCount: 1
        elide: Text.ElideMiddle
        Layout.fillWidth: true
    }
    EvidenceRow {
        label: Copy.current.text("규칙", "Rule")
        chip: Copy.current.text("일치", "Matched")
        chipRole: "accent"
        sentence: table.entry.ruleText
    }
    EvidenceRow {
        label: Copy.current.text("관측", "Observation")
        chip: table.entry.observationChip
        chipRole: table.entry.observationKind
        sentence: table.entry.observationText
        mono: true
    }
    EvidenceRow {
        label: Copy.current.text("안전검사", "Safety Check")
        chip: table.entry.safetyChip
        chipRole: table.entry.safetyKind
        sentence: table.entry.safetyText
    }
    EvidenceRow {
        label: Copy.current.text("결론", "Conclusion")
        chip: table.entry.conclusionChip
        chipRole: table.entry.conclusionKind
        sentence: table.entry.conclusionText
    }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true
        Layout.topMargin: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: volumeLine.label + ", " + volumeLine.value + ", " + accessLine.label + ", " + accessLine.value
        ValueLine {
            id: volumeLine
            label: Copy.current.text("소유 볼륨", "Owning volume")
            value: table.entry.volumeText
        }
        ValueLine {
            id: accessLine
            label: Copy.current.text("스캔 권한(전역)", "Scan access (app-wide)")
            value: table.entry.accessText
        }
    }
    Flow {
        spacing: 8
        Layout.fillWidth: true
        Layout.topMargin: 6
        KButton {
            text: Copy.current.text("정리 목록에서 선택", "Select in cleanup list")
            enabled: !table.evidence.busy
            onClicked: table.evidence.selectInCleanupList(table.entry.id)
        }
        KButton {
            text: Copy.current.text("이 항목 숨기기", "Hide this item")
            enabled: !table.evidence.busy
            onClicked: table.evidence.hide(table.entry.id)
        }
        KButton {
            text: Copy.current.showInFinderTitle()
            onClicked: table.evidence.reveal(table.entry.id)
        }
    }
}
