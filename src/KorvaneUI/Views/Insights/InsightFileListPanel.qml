import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The files of one insight section: the title, the count, Select All or Clear, the selection, and one row per
// file, or an empty state over the list.
Item {
    id: panel

    required property InsightSectionPresenter section

    implicitWidth: 560
    implicitHeight: 420

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 0

        SectionListHeader {
            title: panel.section.title
            subtitle: panel.section.countSummary
            toggleTitle: panel.section.toggleTitle
            toggleSymbol: panel.section.toggleSymbol
            toggleEnabled: panel.section.canToggle
            selectionText: panel.section.selectionPill
            hasSelection: panel.section.hasSelection
            selectAllShortcut: true
            onToggle: panel.section.toggleAll()
            Layout.fillWidth: true
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.palette.line }

        KorvaneList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: 5
            bottomMargin: 5
            spacing: 10
            model: panel.section.files
            Accessible.role: Accessible.List
            Accessible.name: panel.section.title
            delegate: Item {
                id: entry
                required property var model
                required property int index
                width: ListView.view.width
                implicitHeight: fileRow.implicitHeight
                InsightFileRow {
                    id: fileRow
                    x: 10
                    width: parent.width - 20
                    model: entry.model
                    onToggled: panel.section.files.toggle(entry.index)
                    onRevealed: panel.section.files.reveal(entry.index)
                }
            }

            EmptyStateCard {
                visible: list.count === 0
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 520)
                title: panel.section.emptyTitle
                message: panel.section.emptyMessage
                symbol: panel.section.emptySymbol
                role: "accent"
            }
        }
    }
}
