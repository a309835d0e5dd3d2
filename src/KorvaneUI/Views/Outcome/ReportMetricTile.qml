import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A large figure over a small caption.
ColumnLayout {
    id: tile

    property string figure
    property string caption

    spacing: 4
    KText {
        text: tile.figure
        size: 28
        weight: Font.Medium
        mono: true
        Layout.fillWidth: true
    }
    KText {
        text: tile.caption
        size: 10.5
        mono: true
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
}
