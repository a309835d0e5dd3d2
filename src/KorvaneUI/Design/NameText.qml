import QtQuick
import Korvane.Design

// A file's or folder's name, or a path, on one line: shaped as every text is, so that Arabic joins, a bracket
// in a Hebrew name turns with it and an emoji sequence or a flag stays one picture (the interface font then
// draws "1024x700" as "1024×700": Qt 6.4 cannot switch off that one contextual feature, so shaping wins, on
// every page alike). A control character shows as a mark (`Theme.shownName`), so the name stays on its line
// and two names never look alike; what is read out is the name itself. It keeps to the left of its row in
// either direction, and, cut short, keeps its end, where the names of one series differ.
KText {
    id: nameText

    property string name

    text: Theme.shownName(name)
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideMiddle
    Accessible.name: nameText.name
}
