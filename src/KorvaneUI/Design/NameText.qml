import QtQuick
import Korvane.Design

// A file's or folder's name, or a path, drawn as its characters stand: the interface font's contextual
// alternates would draw "1024x700" as "1024×700", and a name then reads otherwise than it is. Cut short, it
// keeps its end, where the names of one series differ.
KText {
    font.preferShaping: false
    elide: Text.ElideMiddle
}
