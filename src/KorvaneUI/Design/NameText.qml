import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A file's or folder's name, or a path, on one line: shaped as every text is, so that Arabic joins, a bracket
// in a Hebrew name turns with it and an emoji sequence or a flag stays one picture; a word joiner keeps the
// interface font from drawing "1024x700" as "1024×700" (`Theme.drawnName`). A control character or an
// invisible one shows as a mark (`Theme.shownName`), so the name stays on its line and two names never look
// alike; what is read out is the name itself. It keeps to the left of its row in either direction, and, cut
// short, keeps its end, where the names of one series differ.
KText {
    id: nameText

    property string name
    // The whole name as drawn, and whether less of it is shown.
    readonly property string drawn: Theme.drawnName(Theme.shownName(name))
    readonly property bool shortened: truncated || text !== drawn
    readonly property real drawnWidth: whole.advanceWidth

    // Qt cuts by characters and would keep half of a mark ("…nsecond" of "\nsecond"): a name with marks is
    // cut here, a mark kept whole or left out; any other is left to Qt.
    text: elide === Text.ElideMiddle && wrapMode === Text.NoWrap && drawn.indexOf("\\") >= 0
          && width > 0 && whole.advanceWidth > width ? Theme.elidedName(drawn, font, width) : drawn
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideMiddle
    // Laid out by the whole name's width, however much of it is shown.
    Layout.preferredWidth: Math.ceil(whole.advanceWidth)
    Accessible.name: nameText.name

    TextMetrics {
        id: whole
        font: nameText.font
        text: nameText.drawn
    }
}
