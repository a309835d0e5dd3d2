import QtQuick
import Korvane.Design
import Korvane.Views

// One kind of reclaimable data: its size, what it is and how many items, and the strictest safety level.
Rectangle {
    id: tileCard

    required property var tile
    readonly property color ink: Theme.tileInk(tile.role)

    // What the tile needs to show its title's longest word at full size beside its symbol.
    readonly property real leastWidth: Math.ceil(longestTitleWord.advanceWidth) + 12 + 6 + 26 + 2

    // Its height from its parts at the width given, in the pass that gives the width: a height read from what a
    // layout or a Flow laid out comes a pass later, and a row of tiles that waits on it can go round for ever.
    implicitHeight: Math.max(96, 13 + header.height + 6 + figure.height + 6 + detail.height + 13)

    TextMetrics {
        id: longestTitleWord
        font.family: Theme.fontFamily
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        font.pixelSize: Theme.fontSize(11)
        // Split at spaces alone: a Chinese or Japanese title may break between characters, but reads better whole.
        text: tileCard.tile.title.split(/\s+/).reduce((a, b) => a.length >= b.length ? a : b, "")
    }
    radius: 12
    color: Theme.tileFill(tile.role)
    Accessible.role: Accessible.StaticText
    Accessible.name: tile.accessibilityLabel

    // The badge follows the title while both fit, else it goes below: the title is never cut for it.
    Item {
        id: header
        readonly property real badgeWidth: badge.item ? badge.item.implicitWidth : 0
        readonly property real badgeHeight: badge.item ? badge.item.implicitHeight : 0
        // Measured at the title's full size: its own width shrinks as it fits, and would keep the badge beside it.
        readonly property bool fitsInOneRow: tileCard.leastWidth - 26 + badgeWidth + 6 <= width
        readonly property real firstLine: tileTitle.lineCount > 0 ? tileTitle.contentHeight / tileTitle.lineCount
                                                                  : tileTitle.height
        x: 13
        y: 13
        width: tileCard.width - 26
        height: !badge.active ? tileTitle.height
                              : fitsInOneRow ? Math.max(tileTitle.height, badge.y + badgeHeight)
                                             : tileTitle.height + 6 + badgeHeight

        Symbol {
            name: tileCard.tile.symbol
            size: 12
            color: tileCard.ink
            y: Math.max(0, (header.firstLine - height) / 2)
        }
        FittingText {
            id: tileTitle
            x: 12 + 6
            // Beside the badge it takes the rest of the row, so that the badge ends at the edge; else the whole
            // row, which sends the badge under it.
            width: (header.fitsInOneRow && badge.active ? header.width - header.badgeWidth - 6 : header.width) - x
            text: tileCard.tile.title
            size: 11
            weight: Font.DemiBold
            font.letterSpacing: 0.4
            color: tileCard.ink
            maximumLineCount: 2
            Accessible.ignored: true
        }
        // Made only for a tile that has a grade, so that its type is not loaded for none.
        Loader {
            id: badge
            active: tileCard.tile.gradeText !== ""
            x: header.fitsInOneRow ? header.width - header.badgeWidth : 0
            y: header.fitsInOneRow ? Math.max(0, (header.firstLine - header.badgeHeight) / 2)
                                   : tileTitle.height + 6
            sourceComponent: Rectangle {
                implicitWidth: grade.implicitWidth + 10
                implicitHeight: grade.implicitHeight + 4
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(grade.color.r, grade.color.g, grade.color.b, 0.45)
                KText {
                    id: grade
                    anchors.centerIn: parent
                    text: tileCard.tile.gradeText
                    size: 9.5
                    weight: Font.DemiBold
                    font.letterSpacing: 0.3
                    color: Theme.tileInk(tileCard.tile.gradeKind)
                    elide: Text.ElideNone
                    Accessible.ignored: true
                }
            }
        }
    }
    KText {
        id: figure
        x: 13
        y: header.y + header.height + 6
        width: tileCard.width - 26
        text: tileCard.tile.valueText
        size: 20
        weight: Font.DemiBold
        mono: true
        color: tileCard.ink
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.fontSize(20) * 0.75)
        Accessible.ignored: true
    }
    KText {
        id: detail
        x: 13
        y: figure.y + figure.height + 6
        width: tileCard.width - 26
        text: tileCard.tile.detailText
        size: 11
        color: tileCard.ink
        // Whole, however many lines: its count is a figure.
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Accessible.ignored: true
    }
}
