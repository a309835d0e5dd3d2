import QtQuick
import Korvane.Design

// A short status tag in upper-case monospaced type.
Rectangle {
    id: pill

    property string text
    /// neutral, accent, safe, caution, review or depth
    property string kind: "neutral"

    readonly property var colors: {
        const p = Theme.palette;
        switch (kind) {
        case "accent": return [p.accent, p.accentSoft, p.accent];
        case "safe": return [p.safe, p.safeSoft, p.safe];
        case "caution": return [p.caution, p.cautionSoft, p.caution];
        case "review": return [p.review, p.reviewSoft, p.review];
        case "depth": return [p.tiles.depthInk, p.tiles.depth, p.tiles.depthInk];
        default: return [p.ink2, p.elevated2, p.line];
        }
    }

    // Given less than its one line, it wraps between words: a tag is never cut short.
    implicitWidth: Math.ceil(oneLine.advanceWidth) + 1 + 16
    implicitHeight: label.implicitHeight + 6
    radius: label.lineCount > 1 ? 10 : height / 2
    color: colors[1]
    border.width: 1
    border.color: colors[2]

    TextMetrics { id: oneLine; font: label.font; text: label.text }
    KText {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(oneLine.advanceWidth) + 1, pill.width - 16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: pill.text.toUpperCase()
        size: 10
        weight: Font.Medium
        mono: true
        font.letterSpacing: 0.5
        color: pill.colors[0]
        elide: Text.ElideNone
        // The tag reads once, by its own text: the upper case is only drawn.
        Accessible.ignored: true
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
