import QtQuick
import Korvane.Design

// The one text component. It never reads markup: a file name stays a file name.
Text {
    property real size: 13
    property int weight: Font.Normal
    property bool mono: false

    textFormat: Text.PlainText
    color: Theme.palette.ink
    font.family: mono ? Theme.monoFamily : Theme.fontFamily
    font.pixelSize: Theme.fontSize(size)
    font.weight: weight
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
