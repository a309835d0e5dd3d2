import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A small counter: a label over its figure. (Not `value`: Qt would take the tile for a gauge and tell a
// listening reader of each change as of a value it cannot read.)
Rectangle {
    id: tile

    property string label
    property string figureText

    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.lineSoft
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + figureText

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 3
        KText {
            text: tile.label
            size: 10.5
            weight: Font.Medium
            mono: true
            color: Theme.palette.ink3
            font.capitalization: Font.AllUppercase
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        KText {
            text: tile.figureText
            size: 17
            weight: Font.DemiBold
            mono: true
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
