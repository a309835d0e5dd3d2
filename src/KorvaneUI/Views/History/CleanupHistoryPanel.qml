import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Every recorded cleanup and restore, newest first, whether the record is intact, and its exports.
PanelCard {
    id: card

    required property RestoreHistoryPresenter history

    title: Copy.current.cleanupHistoryTitle()
    symbol: "clock.arrow.circlepath"

    component ExportButton: KButton {
        required property string format
        required property bool redacted
        oneLineHeight: 36
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        onClicked: card.history.exportHistory(format, redacted)
    }

    // Whether the record is intact; also shown over an empty history whose log could not be read.
    component IntegrityLine: RowLayout {
        spacing: 6
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: card.history.integrityText
        readonly property color tint: card.history.integrityBroken ? Theme.palette.caution : Theme.palette.ink4
        LeadingSymbol {
            leads: integrityText
            name: card.history.integrityBroken ? "exclamationmark.triangle" : "link"
            size: 11
            color: parent.tint
        }
        KText {
            id: integrityText
            text: card.history.integrityText
            size: 12
            color: parent.tint
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }

    KText {
        visible: card.history.historyState === "empty" && !card.history.integrityBroken
        text: Copy.current.cleanupHistoryEmptyText()
        size: 13
        color: Theme.palette.ink4
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    IntegrityLine {
        visible: card.history.historyState === "empty" && card.history.integrityBroken
    }
    RowLayout {
        visible: card.history.historyState === "loading"
        spacing: 8
        Layout.fillWidth: true
        Spinner { implicitWidth: 16; implicitHeight: 16 }
        KText {
            text: Copy.current.cleanupHistoryLoadingText()
            size: 13
            color: Theme.palette.ink4
            Layout.fillWidth: true
        }
    }

    ColumnLayout {
        visible: card.history.historyState === "list"
        spacing: 8
        Layout.fillWidth: true

        KText {
            text: Copy.current.cleanupHistoryExplanation()
            size: 13
            color: Theme.palette.ink4
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        IntegrityLine {}
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            ExportButton { format: "json"; redacted: true; symbol: "eye.slash"; text: Copy.current.exportRedactedJSONTitle() }
            ExportButton { format: "csv"; redacted: true; symbol: "tablecells.badge.ellipsis"; text: Copy.current.exportRedactedCSVTitle() }
        }
        KText {
            text: Copy.current.redactedExportNote()
            size: 12
            color: Theme.palette.ink4
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        Rectangle {
            implicitHeight: 1
            color: Theme.palette.line
            opacity: 0.45
            Layout.fillWidth: true
        }
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            KText {
                text: Copy.current.fullExportTitle().toUpperCase()
                size: 10.5
                weight: Font.DemiBold
                mono: true
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: Copy.current.fullExportNote()
                size: 12
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                ExportButton { format: "json"; redacted: false; symbol: "doc.badge.gearshape"; text: Copy.current.exportJSONTitle() }
                ExportButton { format: "csv"; redacted: false; symbol: "tablecells"; text: Copy.current.exportCSVTitle() }
            }
        }

        // A positioner holds the rows: each cleanup or undo replaces them, and a layout can still be arranging
        // one that the repeater has just destroyed. Its spacing and margins keep the rows' own margins of 2.
        Column {
            id: historyRows
            spacing: 12
            visible: historyRowsRepeater.count > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            Layout.bottomMargin: 2
            Repeater {
                id: historyRowsRepeater
                model: card.history.historyRows
                delegate: ColumnLayout {
                    required property var modelData
                    spacing: 3
                    width: historyRows.width
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibleLabel

                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        KText {
                            text: modelData.operation
                            size: 13
                            weight: Font.DemiBold
                            Accessible.ignored: true
                        }
                        KText {
                            text: modelData.source
                            size: 10.5
                            mono: true
                            color: Theme.palette.ink3
                            Layout.fillWidth: true
                            Accessible.ignored: true
                        }
                        KText {
                            text: modelData.date
                            size: 10.5
                            mono: true
                            color: Theme.palette.ink3
                            elide: Text.ElideNone
                            Accessible.ignored: true
                        }
                    }
                    KText {
                        text: modelData.details
                        size: 10.5
                        mono: true
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                    KText {
                        visible: text !== ""
                        text: modelData.unsaved
                        size: 10.5
                        weight: Font.DemiBold
                        color: Theme.palette.review
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
            }
        }

        LinkButton {
            visible: card.history.showsHistoryToggle
            text: card.history.historyToggleTitle
            onClicked: card.history.toggleHistoryLength()
        }
    }
}
