import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A review card's title and subtitle with its pill beside them, or below them where the width is short.
GridLayout {
    id: header

    property string title
    property string subtitle
    property string pillText
    property string pillKind: "accent"

    readonly property bool narrow: width < 560

    columns: narrow ? 1 : 2
    columnSpacing: 12
    rowSpacing: 12

    ReviewSectionHeader {
        title: header.title
        subtitle: header.subtitle
        Layout.fillWidth: true
    }
    Pill {
        text: header.pillText
        kind: header.pillKind
        Layout.alignment: header.narrow ? Qt.AlignLeft : Qt.AlignRight | Qt.AlignTop
    }
}
