import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Saves the current scan: two redacted exports first, then the full ones below their warning. The card only
// chooses the format and the redaction; the dashboard asks where, writes the file and reports a failure.
PanelCard {
    id: card

    required property string description
    /// Only after a scan has a result, while nothing runs.
    required property bool exportsEnabled

    signal exportRequested(string format, bool redacted)

    title: Copy.current.exportScanResultsTitle()
    symbol: "square.and.arrow.up"
    tint: Theme.palette.accent
    nestedInGlass: true

    // Half the card's inner width: two buttons stand side by side only where both labels fit in it.
    readonly property real halfWidth: (width - 2 * padding - 8) / 2

    component ExportButton: KButton {
        required property string format
        required property bool redacted
        enabled: card.exportsEnabled
        onClicked: card.exportRequested(format, redacted)
    }
    // A pair of buttons, stacked in a card too narrow for their labels side by side.
    component ButtonPair: EqualColumns {
        required property Item first
        required property Item second
        columns: Math.max(first.implicitWidth, second.implicitWidth) <= card.halfWidth ? 2 : 1
        columnSpacing: 8
        rowSpacing: 8
        Layout.fillWidth: true
    }

    KText {
        text: card.description
        size: 15
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    ButtonPair {
        id: redactedPair
        first: redactedJSON
        second: redactedCSV
        ExportButton {
            id: redactedJSON
            width: redactedPair.cellWidth
            text: Copy.current.exportRedactedJSONTitle()
            symbol: "eye.slash"
            format: "json"
            redacted: true
        }
        ExportButton {
            id: redactedCSV
            width: redactedPair.cellWidth
            text: Copy.current.exportRedactedCSVTitle()
            symbol: "tablecells.badge.ellipsis"
            format: "csv"
            redacted: true
        }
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
        color: Theme.palette.line
        opacity: 0.45
        implicitHeight: 1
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
            Accessible.name: Copy.current.fullExportTitle()
        }
        KText {
            text: Copy.current.fullExportNote()
            size: 12
            color: Theme.palette.ink4
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        ButtonPair {
            id: fullPair
            first: fullJSON
            second: fullCSV
            ExportButton {
                id: fullJSON
                width: fullPair.cellWidth
                text: Copy.current.exportJSONTitle()
                symbol: "doc.badge.gearshape"
                format: "json"
                redacted: false
            }
            ExportButton {
                id: fullCSV
                width: fullPair.cellWidth
                text: Copy.current.exportCSVTitle()
                symbol: "tablecells"
                format: "csv"
                redacted: false
            }
        }
    }
}
