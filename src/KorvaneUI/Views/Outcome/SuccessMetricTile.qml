import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A size on a tinted tile, under its label.
Rectangle {
    id: tile

    property string label
    property string figureText
    /// accent, caution, depth or neutral
    property string role: "neutral"

    implicitHeight: column.implicitHeight + 18
    implicitWidth: column.implicitWidth + 20
    radius: 10
    color: Theme.tileFill(tile.role)

    ColumnLayout {
        id: column
        x: 10
        y: 9
        width: tile.width - 20
        spacing: 3
        KText {
            text: tile.label.toUpperCase()
            size: 10
            weight: Font.Medium
            color: Theme.tileInk(tile.role)
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        KText {
            text: tile.figureText
            size: 15
            weight: Font.DemiBold
            color: Theme.tileInk(tile.role)
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.fontSize(15) * 0.75)
            Layout.fillWidth: true
        }
    }
}
