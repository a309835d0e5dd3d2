import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One point of the storage evidence: what it is, what it says, where it came from, and the page it concerns.
Rectangle {
    id: tile

    /// As `EvidencePresenter.timelineTiles` lists it.
    required property var point
    signal open(string section)

    readonly property color tint: point.tint === "safe" ? Theme.palette.safe
                                : point.tint === "caution" ? Theme.palette.caution : Theme.palette.accent

    implicitHeight: Math.max(210, column.implicitHeight + 28)
    radius: 20
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            LeadingSymbol { leads: tileTitle; name: tile.point.symbol; size: 14; color: tile.tint }
            KText {
                id: tileTitle
                text: tile.point.title
                size: 13.5
                weight: Font.DemiBold
                color: tile.tint
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
        }
        KText {
            text: tile.point.detail
            size: 12.2
            color: Theme.palette.ink3
            lineHeight: 1.15
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        KText {
            text: tile.point.subtitle
            size: 10.5
            weight: Font.Medium
            mono: true
            color: Theme.palette.ink4
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: tile.point.section ? 8 : 0 }
        KButton {
            visible: tile.point.section !== undefined
            text: tile.point.openTitle || ""
            symbol: "arrow.right"
            Layout.fillWidth: true
            // The tiles' buttons read alike: the tile's title tells them apart.
            Accessible.description: tile.point.title
            onClicked: tile.open(tile.point.section)
        }
    }
}
