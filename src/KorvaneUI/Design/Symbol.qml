import QtQuick
import Korvane.Design

// A symbol from the embedded table, drawn in one colour. It is decoration unless given a name.
SymbolGlyph {
    property real size: 14

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    color: Theme.palette.ink
    visible: name !== ""
    Accessible.ignored: true
}
