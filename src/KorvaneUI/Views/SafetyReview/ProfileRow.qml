import QtQuick
import QtQuick.Layouts
import Korvane.Design

// One review profile; choosing it only stores the choice.
ChoiceButton {
    id: row

    property string summary
    property string safetyNote
    property bool selected: false

    implicitHeight: layout.implicitHeight + 18
    current: selected
    Accessible.description: summary

    background: Rectangle {
        radius: 12
        color: row.selected ? Theme.palette.elevated3 : Theme.palette.elevated2
        border.width: 1
        border.color: Theme.palette.line
        FocusRing { target: row; radius_: 12 }
    }
    contentItem: Item {}

    // Placed by bindings: each text has its width from the row in one pass, and the symbol stands at the
    // title's first line.
    Item {
        id: layout
        x: 9
        y: 9
        width: row.width - 18
        implicitHeight: noteText.y + noteText.height
        Symbol {
            y: Math.max(0, (titleText.firstLineHeight - height) / 2)
            name: row.selected ? "checkmark.circle.fill" : "circle"
            size: 14
            color: row.selected ? Theme.palette.safe : Theme.palette.ink4
        }
        KText {
            id: titleText
            readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
            x: 24
            width: layout.width - x
            text: row.text
            size: 13
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        KText {
            id: summaryText
            x: 24
            y: titleText.height + 3
            width: layout.width - x
            text: row.summary
            size: 11.5
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
        KText {
            id: noteText
            x: 24
            y: summaryText.y + summaryText.height + 3
            width: layout.width - x
            text: row.safetyNote
            size: 11
            weight: Font.Medium
            color: Theme.palette.safe
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.ignored: true
        }
    }
}
