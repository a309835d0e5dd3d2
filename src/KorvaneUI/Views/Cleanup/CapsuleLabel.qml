import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A short text on a capsule, with an optional symbol and outline.
Rectangle {
    id: capsule

    property string text
    property string symbol
    property color fill: Theme.palette.elevated3
    property color ink: Theme.palette.ink4
    property color outline: "transparent"
    property real textSize: 13
    property int weight: Font.Bold
    property bool mono: false
    property bool upperCase: false
    property real horizontalPadding: 10
    property real verticalPadding: 6
    /// Given less than its one line, the text wraps between words in place of being cut short.
    property bool wraps: false

    implicitWidth: row.implicitWidth + 2 * horizontalPadding
    implicitHeight: row.implicitHeight + 2 * verticalPadding
    radius: capsuleText.lineCount > 1 ? 14 : height / 2
    color: fill
    border.width: outline.a > 0 ? 1 : 0
    border.color: outline
    Accessible.role: Accessible.StaticText
    Accessible.ignored: !visible
    Accessible.name: text

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, capsule.width - 2 * capsule.horizontalPadding)
        spacing: 6
        Symbol {
            visible: capsule.symbol !== ""
            name: capsule.symbol
            size: capsule.textSize
            color: capsule.ink
        }
        KText {
            id: capsuleText
            text: capsule.text
            size: capsule.textSize
            weight: capsule.weight
            mono: capsule.mono
            color: capsule.ink
            font.capitalization: capsule.upperCase ? Font.AllUppercase : Font.MixedCase
            font.letterSpacing: capsule.upperCase ? 0.3 : 0
            maximumLineCount: capsule.wraps ? 3 : 1
            wrapMode: capsule.wraps ? Text.Wrap : Text.NoWrap
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
