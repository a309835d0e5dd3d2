import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One reading: its title and pill, the value, the recent history as a sparkline (or the share as a bar), and
// a line under it. `card` is one entry of a presenter's `cards`.
Glass {
    id: tile

    required property var card
    /// The header's height in this card's row: the tallest header of the row.
    property real headerBand: 0
    readonly property real headerHeight: header.ownHeight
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

        // Placed by bindings: the title whole on as many lines as it needs, the pill beside its first line while
        // the title's longest word fits beside it, else under it. The cards of a row give their headers the
        // height of the tallest (`headerBand`), so that their charts stand level.
        Item {
            id: header
            readonly property real besideWidth: width - pill.implicitWidth - 10
            readonly property bool stacked: Math.ceil(longestTitleWord.advanceWidth) + 1 > besideWidth
            readonly property real firstLine: title.contentHeight / Math.max(1, title.lineCount)
            readonly property real ownHeight: stacked ? title.height + 6 + pill.height
                                                      : Math.max(title.y + title.height, pill.y + pill.height)
            Layout.fillWidth: true
            implicitHeight: Math.max(ownHeight, tile.headerBand)

            TextMetrics {
                id: longestTitleWord
                font: title.font
                text: tile.card.title.split(/[\s\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]+/)
                                    .reduce((a, b) => a.length >= b.length ? a : b, "")
            }
            KText {
                id: title
                width: header.stacked ? header.width : header.besideWidth
                y: header.stacked ? 0 : Math.max(0, (pill.height - header.firstLine) / 2)
                text: tile.card.title
                size: 12
                weight: Font.DemiBold
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            Pill {
                id: pill
                x: header.stacked ? 0 : header.width - width
                y: header.stacked ? title.height + 6 : Math.max(0, (header.firstLine - height) / 2)
                width: Math.min(implicitWidth, header.width)
                text: tile.card.pill
            }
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
            // Undrawn, it is not in the tree: Qt keeps a hidden item there, with no size.
            Accessible.ignored: !visible || (tile.seriesLabel === "" && tile.seriesValue === "")
        }
        KProgressBar {
            visible: !tile.hasChart && tile.card.hasProgress
            value: tile.card.progress
            tint: Theme.palette[tile.card.tint]
            Layout.fillWidth: true
            Accessible.name: tile.card.title
            Accessible.description: tile.card.progressText
        }
        // Whole: it ends with the reading's status.
        KText { text: tile.card.subtitle; size: 12; color: Theme.palette.ink3; wrapMode: Text.WordWrap; elide: Text.ElideNone; Layout.fillWidth: true }
    }
}
