import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A review card's heading: a bold title over a paragraph that is never cut short.
ColumnLayout {
    property string title
    property string subtitle

    spacing: 6

    FittingText {
        text: parent.title
        size: 19
        weight: Font.Bold
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
    KText {
        text: parent.subtitle
        size: 12.5
        color: Theme.palette.ink3
        lineHeight: 1.5
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
}
