import QtQuick
import Korvane.Design

// A symbol from the embedded table, drawn in one colour. It is decoration unless given a name.
Image {
    property string name
    property color color: Theme.palette.ink
    property real size: 14

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    source: name ? "image://symbol/" + name + "?color=" + encodeURIComponent(color.toString()) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    opacity: color.a
    Accessible.ignored: true
}
