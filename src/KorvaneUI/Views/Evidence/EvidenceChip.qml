import QtQuick
import Korvane.Design

// A capsule with an upper-case word, in one pair of the tile colours.
Rectangle {
    id: chip

    property string text
    /// accent, caution, depth or neutral
    property string role: "accent"

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: Theme.tileFill(role)

    KText {
        id: label
        anchors.centerIn: parent
        text: chip.text.toUpperCase()
        size: 9.5
        weight: Font.Medium
        mono: true
        font.letterSpacing: 0.3
        color: Theme.tileInk(chip.role)
        elide: Text.ElideNone
        maximumLineCount: 1
        Accessible.ignored: true
    }
}
