import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One reading: its title and pill, the value, the recent history as a sparkline (or the share as a bar), and
// a line under it. `card` is one entry of a presenter's `cards`.
Glass {
    id: tile

    required property var card
    readonly property bool hasChart: tile.card.hasChart
    readonly property string seriesLabel: tile.card.seriesLabel.trim()
    readonly property string seriesValue: tile.card.seriesValue.trim()
    readonly property string spokenLabel: seriesLabel !== "" ? seriesLabel : tile.card.title
    readonly property string spokenValue: seriesValue !== "" ? seriesValue : tile.card.value

    radius: 22
    level: 2
    implicitHeight: Math.max(126, column.implicitHeight + 30)
    Accessible.role: Accessible.Grouping
    Accessible.name: tile.card.title

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 15
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            // One line, as in the other cards of its row, so that their charts stand level.
            KText { text: tile.card.title; size: 12; weight: Font.DemiBold; color: Theme.palette.ink3; maximumLineCount: 1; Layout.fillWidth: true }
            Pill { text: tile.card.pill }
        }
        KText {
            text: tile.card.value
            size: 26
            weight: Font.DemiBold
            mono: true
            // A figure keeps to one line of one height, as in the other cards of its row, whatever script it is
            // in, and shrinks before it is cut.
            maximumLineCount: 1
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(Theme.fontSize(26) * 1.3)
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.fontSize(26) * 0.5)
            Layout.fillWidth: true
        }
        StorageSparklineView {
            visible: tile.hasChart
            values: tile.card.series
            tint: Theme.palette[tile.card.tint]
            dark: Theme.dark
            fill: true
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            Layout.topMargin: 2
            Layout.bottomMargin: 2
            Accessible.role: Accessible.Chart
            Accessible.name: tile.spokenLabel
            Accessible.description: tile.spokenValue
            Accessible.ignored: tile.seriesLabel === "" && tile.seriesValue === ""
        }
        KProgressBar {
            visible: !tile.hasChart && tile.card.hasProgress
            value: tile.card.progress
            tint: Theme.palette[tile.card.tint]
            Layout.fillWidth: true
            Accessible.name: tile.card.title
        }
        KText { text: tile.card.subtitle; size: 12; color: Theme.palette.ink3; maximumLineCount: 2; wrapMode: Text.WordWrap; Layout.fillWidth: true }
    }
}
