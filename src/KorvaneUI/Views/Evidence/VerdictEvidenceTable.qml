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

    readonly property var labels: [
        Copy.current.text("규칙", "Rule"), Copy.current.text("관측", "Observation"),
        Copy.current.text("안전검사", "Safety Check"), Copy.current.text("결론", "Conclusion"),
        Copy.current.text("소유 볼륨", "Owning volume"), Copy.current.text("스캔 권한(전역)", "Scan access (app-wide)")
    ]
    // The labels share one column, as wide as the widest of them up to a limit, so that a larger text size does
    // not break a word. Measured from the font, so that the rows have the width before they are first arranged.
    readonly property real labelWidth: {
        // Read, so that a change of the text size measures again: the call alone does not follow the font.
        if (labelFont.font.pixelSize <= 0)
            return 62;
        let widest = 62;
        for (const label of labels)
            widest = Math.max(widest, labelMetrics.advanceWidth(label));
        return Math.min(Math.ceil(widest) + 1, Theme.fontSize(11.5) * 13);
    }
    KText {
        id: labelFont
        visible: false
        size: 11.5
        weight: Font.DemiBold
    }
    FontMetrics {
        id: labelMetrics
        font: labelFont.font
    }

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
            Layout.preferredWidth: table.labelWidth
            // A long sentence beside it would otherwise squeeze the column and break its words.
            Layout.minimumWidth: table.labelWidth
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
        property string figureText
        spacing: 10
        Layout.fillWidth: true
        KText {
            text: valueLine.label
            size: 11.5
            weight: Font.DemiBold
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.preferredWidth: table.labelWidth
            // A long sentence beside it would otherwise squeeze the column and break its words.
            Layout.minimumWidth: table.labelWidth
            Layout.alignment: Qt.AlignTop
            Accessible.ignored: true
        }
        KText {
            text: valueLine.figureText
            size: 11.5
            mono: true
            color: Theme.palette.ink2
            maximumLineCount: 1
            elide: Text.ElideMiddle
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }

    NameText {
        name: table.entry.path
        size: 11.5
        weight: Font.Medium
        mono: true
        color: Theme.palette.ink2
        maximumLineCount: 1
        elide: Text.ElideMiddle
        Layout.fillWidth: true
    }
    EvidenceRow {
        label: table.labels[0]
        chip: Copy.current.text("일치", "Matched")
        chipRole: "accent"
        sentence: table.entry.ruleText
    }
    EvidenceRow {
        label: table.labels[1]
        chip: table.entry.observationChip
        chipRole: table.entry.observationKind
        sentence: table.entry.observationText
        mono: true
    }
    EvidenceRow {
        label: table.labels[2]
        chip: table.entry.safetyChip
        chipRole: table.entry.safetyKind
        sentence: table.entry.safetyText
    }
    EvidenceRow {
        label: table.labels[3]
        chip: table.entry.conclusionChip
        chipRole: table.entry.conclusionKind
        sentence: table.entry.conclusionText
    }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true
        Layout.topMargin: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: volumeLine.label + ", " + volumeLine.figureText + ", " + accessLine.label + ", " + accessLine.figureText
        ValueLine {
            id: volumeLine
            label: table.labels[4]
            figureText: table.entry.volumeText
        }
        ValueLine {
            id: accessLine
            label: table.labels[5]
            figureText: table.entry.accessText
        }
    }
    WrappingFlow {
        spacing: 8
        givenWidth: table.width
        Layout.topMargin: 6
        KButton {
            text: Copy.current.text("정리 목록에서 선택", "Select in cleanup list")
            enabled: !table.evidence.busy
            // Every card has these three: the item's path tells them apart.
            Accessible.description: table.entry.path
            onClicked: table.evidence.selectInCleanupList(table.entry.id)
        }
        KButton {
            text: Copy.current.text("이 항목 숨기기", "Hide this item")
            enabled: !table.evidence.busy
            Accessible.description: table.entry.path
            onClicked: table.evidence.hide(table.entry.id)
        }
        KButton {
            text: Copy.current.showInFinderTitle()
            Accessible.description: table.entry.path
            onClicked: table.evidence.reveal(table.entry.id)
        }
    }
}
