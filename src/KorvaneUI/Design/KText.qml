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
    // Reading the factor makes the size follow a change of the text scale.
    font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(size) : 1
    font.weight: weight
    elide: Text.ElideRight
    // A hidden text is not read out.
    Accessible.ignored: !visible
    Accessible.role: Accessible.StaticText
    // A name in a sentence is isolated when drawn; what is read out is the sentence alone.
    Accessible.name: Theme.spokenText(text)
}
