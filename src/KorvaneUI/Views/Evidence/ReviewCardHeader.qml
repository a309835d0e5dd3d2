import QtQuick
import Korvane.Design

// A review card's title and subtitle, with its pill at the right of the title's first line where both fit on
// it, or under the subtitle at the left. Every review card places it so. Its parts are placed by bindings, and
// its texts take their width from it in one pass: a layout would read a wrapped text's height before giving it
// its width, and could keep that height.
Item {
    id: header

    property string title
    property string subtitle
    property string pillText
    property string pillKind: "accent"

    readonly property bool pillBeside: pillText !== "" &&
                                       titleWidth.advanceWidth + 12 + besidePill.implicitWidth <= width

    implicitHeight: belowPillRow.visible ? belowPillRow.y + belowPillRow.height
                                         : (subtitleText.visible ? subtitleText.y + subtitleText.height : titleRow.height)

    TextMetrics {
        id: titleWidth
        font: title.font
        text: header.title
    }

    Item {
        id: titleRow
        width: header.width
        height: Math.max(title.height, header.pillBeside ? besidePill.height : 0)
        FittingText {
            id: title
            readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
            width: parent.width - (header.pillBeside ? besidePill.implicitWidth + 12 : 0)
            text: header.title
            size: 19
            weight: Font.Bold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.role: Accessible.Heading
        }
        Pill {
            id: besidePill
            visible: header.pillBeside
            x: parent.width - width
            y: Math.max(0, (title.firstLineHeight - height) / 2)
            text: header.pillText
            kind: header.pillKind
        }
    }
    KText {
        id: subtitleText
        y: titleRow.height + 6
        width: header.width
        text: header.subtitle
        visible: text !== ""
        size: 12.5
        color: Theme.palette.ink3
        lineHeight: 1.5
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
    Item {
        id: belowPillRow
        visible: header.pillText !== "" && !header.pillBeside
        y: subtitleText.visible ? subtitleText.y + subtitleText.height : titleRow.height
        width: header.width
        height: belowPill.height + 12
        Pill {
            id: belowPill
            y: 12
            text: header.pillText
            kind: header.pillKind
        }
    }
}
