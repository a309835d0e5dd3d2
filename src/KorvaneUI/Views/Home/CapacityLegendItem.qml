import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A swatch, what it stands for, and how much.
RowLayout {
    id: legendItem

    required property var item

    spacing: 5
    StorageCapacityRibbonLegendSwatch { kind: legendItem.item.kind; side: 10 }
    KText {
        text: legendItem.item.label
        size: 11
        color: Theme.palette.ink3
        elide: Text.ElideNone
    }
    KText {
        text: legendItem.item.value
        size: 11
        weight: Font.Medium
        mono: true
        color: Theme.palette.ink2
        elide: Text.ElideNone
    }
}
