import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A symbol and a short note beside it, wrapping as needed.
RowLayout {
    property string symbol
    property string text
    property color tint: Theme.palette.ink3

    spacing: 8
    Layout.fillWidth: true

    Symbol { name: parent.symbol; size: 12; color: parent.tint; Layout.alignment: Qt.AlignTop; Layout.topMargin: 2 }
    KText {
        text: parent.text
        size: 13
        color: parent.tint
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
}
