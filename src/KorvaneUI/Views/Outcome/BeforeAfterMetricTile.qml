import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One figure of the before-and-after report under its labelled symbol.
ColumnLayout {
    id: tile

    property string label
    property string symbol
    property color tint
    property string figure

    spacing: 5
    RowLayout {
        spacing: 5
        Layout.fillWidth: true
        LeadingSymbol { leads: labelText; name: tile.symbol; size: 12; color: tile.tint }
        KText {
            id: labelText
            text: tile.label
            size: 11.5
            weight: Font.DemiBold
            color: tile.tint
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
    KText {
        text: tile.figure
        size: 17
        weight: Font.Medium
        mono: true
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
}
