import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The candidate overlay: how much the map shows, beside what the last cleanup scan found in it.
ColumnLayout {
    id: overlay

    required property StorageHeatmapPresenter heatmap

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        KText {
            Layout.fillWidth: true
            text: Copy.current.text("안전 후보 오버레이", "Safe Candidate Overlay")
            size: 15
            weight: Font.DemiBold
        }
        Pill { text: Copy.current.text("핵심 요약", "Summary first"); kind: "safe" }
    }
    KText {
        Layout.fillWidth: true
        text: overlay.heatmap.overlayExplanation
        size: 12.5
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
    }
    // A positioner holds the tiles: each scan replaces them, and a layout can still be arranging one that the
    // repeater has just destroyed. Fewer tiles than columns share the width.
    EqualColumns {
        id: overlayTiles
        Layout.fillWidth: true
        columns: Math.max(1, Math.min(4, overlayRepeater.count,
                                      Math.floor((overlayTiles.width + columnSpacing) / (138 + columnSpacing))))
        columnSpacing: 8
        rowSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            id: overlayRepeater
            model: overlay.heatmap.overlayTiles
            delegate: Rectangle {
                id: tile
                required property var modelData
                readonly property color tint: Theme.palette[modelData.tint]
                width: overlayTiles.cellWidth
                implicitHeight: tileColumn.implicitHeight + 16
                radius: 10
                color: Qt.rgba(tint.r, tint.g, tint.b, Theme.dark ? 0.16 : 0.1)
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title + ", " + modelData.value + ", " + modelData.detail
                ColumnLayout {
                    id: tileColumn
                    anchors.fill: parent
                    anchors.leftMargin: 9
                    anchors.rightMargin: 9
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 3
                    KText { Layout.fillWidth: true; text: tile.modelData.title; size: 10.5; weight: Font.Medium; mono: true; font.capitalization: Font.AllUppercase; color: tile.tint; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Math.round(font.pixelSize * 0.8); Accessible.ignored: true }
                    KText { Layout.fillWidth: true; text: tile.modelData.value; size: 14; weight: Font.DemiBold; mono: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Math.round(font.pixelSize * 0.75); Accessible.ignored: true }
                    KText { Layout.fillWidth: true; text: tile.modelData.detail; size: 11.5; color: Theme.palette.ink4; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Math.round(font.pixelSize * 0.85); Accessible.ignored: true }
                }
            }
        }
    }
}
