import QtQuick
import Korvane.Design
import Korvane.Views

// A link with a symbol before its text, both inside the link's focus ring.
LinkButton {
    id: link

    required property string symbol

    leftPadding: 17
    implicitWidth: implicitContentWidth + 8 + leftPadding

    Symbol {
        x: 5
        anchors.verticalCenter: parent.verticalCenter
        name: link.symbol
        size: 12
        color: Theme.palette.accent
    }
}
