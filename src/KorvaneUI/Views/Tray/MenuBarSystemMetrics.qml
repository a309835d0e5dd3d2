import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Three compact rows: CPU, memory and heat, from the tray's latest sample.
CardSurface {
    id: card

    property var metrics: []

    implicitHeight: rows.implicitHeight + 18
    fillLevel: 2
    radius: 14

    // A positioner, not a layout: each sample replaces the rows, and a layout can still be arranging one that
    // the repeater has just destroyed.
    Column {
        id: rows
        x: 9
        y: 9
        width: card.width - 18
        spacing: 8

        Repeater {
            model: card.metrics
            delegate: RowLayout {
                required property var modelData
                width: rows.width
                spacing: 9
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title + " " + modelData.value

                Symbol {
                    name: modelData.symbol
                    size: 12
                    color: modelData.fraction < 0 ? (modelData.caution ? Theme.palette.caution : Theme.palette.safe)
                                                  : Theme.palette.heatmapMid
                    Layout.preferredWidth: 17
                }
                KText {
                    text: modelData.title
                    size: 11.5
                    weight: Font.DemiBold
                    color: Theme.palette.ink3
                    Layout.minimumWidth: 54
                    Accessible.ignored: true
                }
                KProgressBar {
                    visible: modelData.fraction >= 0
                    value: Math.max(modelData.fraction, 0)
                    tint: Theme.palette.heatmapMid
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
                Item { visible: modelData.fraction < 0; Layout.fillWidth: true; Layout.minimumWidth: 24 }
                // A long word, such as a German one, shrinks before it is broken, and one that is too long even
                // then widens the column a little rather than breaking. The widths follow the text at its full
                // size, so that the size chosen cannot narrow them further.
                TextMetrics {
                    id: fullValue
                    font.family: value.font.family
                    font.weight: value.font.weight
                    font.pixelSize: Theme.fontSize(value.size)
                    text: modelData.value
                }
                TextMetrics {
                    id: longestValueWord
                    font: fullValue.font
                    text: modelData.value.split(/\s+/).reduce((a, b) => a.length >= b.length ? a : b, "")
                }
                TextMetrics {
                    id: shrunkValueWord
                    font.family: value.font.family
                    font.weight: value.font.weight
                    font.pixelSize: Math.round(Theme.fontSize(value.size) * value.minimumScale)
                    text: longestValueWord.text
                }
                FittingText {
                    id: value
                    text: modelData.value
                    size: 11.5
                    weight: Font.Medium
                    mono: true
                    minimumScale: 0.85
                    horizontalAlignment: Text.AlignRight
                    maximumLineCount: 2
                    // Never narrower than its longest word once shrunk, measured at that size: a font's advances do
                    // not shrink in proportion. A row short of room squeezes the title first.
                    readonly property real shrunkWord: Math.ceil(shrunkValueWord.advanceWidth) + 2
                    Layout.minimumWidth: Math.max(44, shrunkWord)
                    readonly property real widest: Math.max(72, shrunkWord)
                    Layout.preferredWidth: Math.min(Math.max(Math.ceil(fullValue.advanceWidth), 52), widest)
                    Layout.maximumWidth: widest
                    Accessible.ignored: true
                }
            }
        }
    }
}
