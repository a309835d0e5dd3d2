import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the treemap's colours mean: a heading, one line of explanation and a swatch for each reclaim tier.
ColumnLayout {
    id: legend

    required property StorageHeatmapPresenter heatmap

    spacing: 10
    Accessible.role: Accessible.Grouping
    Accessible.name: heading.text

    KText {
        id: heading
        text: Copy.current.text("범례", "Legend")
        size: 13
        weight: Font.DemiBold
    }
    KText {
        Layout.fillWidth: true
        text: Copy.current.text("면적은 용량을, 색은 회수 가능 비율을 나타냅니다.", "Area shows capacity; color shows the recoverable share.")
        size: 11.5
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
    }
    // A positioner holds the tiers: a change of language replaces them, and a layout can still be arranging one
    // that the repeater has just destroyed. Fewer tiers than columns share the width.
    EqualColumns {
        id: tiers
        Layout.fillWidth: true
        // Wide enough for the longest tier name at the text size in force.
        columns: Math.max(1, Math.min(tierRepeater.count,
                                      Math.floor((tiers.width + columnSpacing) / (Theme.fontSize(180) + columnSpacing))))
        columnSpacing: 8
        rowSpacing: 8
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            id: tierRepeater
            model: legend.heatmap.legendItems
            delegate: RowLayout {
                required property var modelData
                width: tiers.cellWidth
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title + ", " + modelData.range
                Rectangle {
                    implicitWidth: 14
                    implicitHeight: 14
                    radius: 4
                    color: Theme.tileFill(modelData.role)
                    // Outlined as the unknown tiles are, where their fill is close to the ground.
                    border.width: modelData.role === "neutral" && Theme.dark ? 1 : 0
                    border.color: Qt.rgba(Theme.palette.ink4.r, Theme.palette.ink4.g, Theme.palette.ink4.b, 0.55)
                    Accessible.ignored: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    KText { Layout.fillWidth: true; text: modelData.title; size: 11.5; weight: Font.DemiBold; color: Theme.palette.ink2; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Math.round(font.pixelSize * 0.8); Accessible.ignored: true }
                    KText { Layout.fillWidth: true; text: modelData.range; size: 10; mono: true; color: Theme.palette.ink4; Accessible.ignored: true }
                }
            }
        }
    }
}
