import QtQuick
import QtQuick.Layouts
import Korvane.Design

// One figure of the Trash Safety Center: a tinted label over a size.
Rectangle {
    id: figure

    property string label
    property string symbol
    property color tint
    property string figureText

    implicitHeight: column.implicitHeight + 18
    radius: 12
    color: Theme.palette.elevated3
    border.width: 1
    border.color: Theme.palette.line
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + figureText

    ColumnLayout {
        id: column
        x: 9
        y: 9
        width: parent.width - 18
        spacing: 5
        RowLayout {
            spacing: 5
            Layout.fillWidth: true
            LeadingSymbol { leads: figureLabel; name: figure.symbol; size: 11; color: figure.tint }
            KText {
                id: figureLabel
                text: figure.label
                size: 11
                weight: Font.DemiBold
                color: figure.tint
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
        KText {
            text: figure.figureText
            size: 16
            weight: Font.Medium
            mono: true
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
