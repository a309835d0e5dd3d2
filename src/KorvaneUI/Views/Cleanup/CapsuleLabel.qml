import QtQuick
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

    // Placed by bindings, and as large as its text, measured apart, and its symbol: a capsule in a flow has its
    // size read in the pass that places it, and a layout inside gave it a pass late.
    readonly property real symbolRoom: symbol !== "" ? textSize + 6 : 0
    readonly property real textWidth: Math.max(0, Math.min(Math.ceil(oneLine.advanceWidth) + 1,
                                                           width - 2 * horizontalPadding - symbolRoom))

    implicitWidth: symbolRoom + Math.ceil(oneLine.advanceWidth) + 1 + 2 * horizontalPadding
    implicitHeight: content.height + 2 * verticalPadding
    radius: capsuleText.lineCount > 1 ? 14 : height / 2
    color: fill
    border.width: outline.a > 0 ? 1 : 0
    border.color: outline
    Accessible.role: Accessible.StaticText
    Accessible.ignored: !visible
    Accessible.name: text

    TextMetrics {
        id: oneLine
        font: capsuleText.font
        text: capsuleText.text
    }
    Item {
        id: content
        anchors.centerIn: parent
        width: capsule.symbolRoom + capsule.textWidth
        height: Math.max(mark.visible ? mark.height : 0, capsuleText.height)
        Symbol {
            id: mark
            y: (content.height - height) / 2
            visible: capsule.symbol !== ""
            name: capsule.symbol
            size: capsule.textSize
            color: capsule.ink
        }
        KText {
            id: capsuleText
            x: capsule.symbolRoom
            y: (content.height - height) / 2
            width: capsule.textWidth
            text: capsule.text
            size: capsule.textSize
            weight: capsule.weight
            mono: capsule.mono
            color: capsule.ink
            font.capitalization: capsule.upperCase ? Font.AllUppercase : Font.MixedCase
            font.letterSpacing: capsule.upperCase ? 0.3 : 0
            maximumLineCount: capsule.wraps ? 3 : 1
            wrapMode: capsule.wraps ? Text.Wrap : Text.NoWrap
            Accessible.ignored: true
        }
    }
}
