import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Why the first candidates of the report were offered, one table each.
Item {
    id: card

    required property EvidencePresenter evidence

    // Without a candidate there is no card at all, not even its heading.
    visible: entries.count > 0
    implicitHeight: visible ? column.implicitHeight + 32 : 0

    Glass { anchors.fill: parent; radius: 14; level: 2 }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Symbol { name: "text.magnifyingglass"; size: 14; color: Theme.palette.accent }
            KText {
                text: Copy.current.text("판정 근거", "Verdict Evidence")
                size: 15
                weight: Font.DemiBold
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
        }
        // A positioner holds the entries: each scan replaces them, and a layout can still be arranging one that
        // the repeater has just destroyed.
        Column {
            id: entryRows
            // The same keys from table to table as in every list.
            RowKeys { view: entryRows }
            spacing: 14
            visible: entries.count > 0
            Layout.fillWidth: true
            Repeater {
                id: entries
                model: card.evidence.verdictEntries
                delegate: ColumnLayout {
                    required property var modelData
                    required property int index
                    spacing: 14
                    width: entryRows.width
                    VerdictEvidenceTable {
                        evidence: card.evidence
                        entry: modelData
                        Layout.fillWidth: true
                    }
                    Rectangle {
                        visible: index < entries.count - 1
                        implicitHeight: 1
                        color: Theme.palette.lineSoft
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
