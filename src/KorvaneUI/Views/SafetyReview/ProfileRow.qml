import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design

// One review profile; choosing it only stores the choice.
T.AbstractButton {
    id: row

    property string title
    property string summary
    property string safetyNote
    property bool selected: false

    implicitHeight: layout.implicitHeight + 18
    focusPolicy: Qt.StrongFocus
    checkable: false
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: title
    Accessible.description: summary
    Accessible.onPressAction: row.clicked()
    Keys.onSpacePressed: row.clicked()
    Keys.onReturnPressed: row.clicked()

    background: Rectangle {
        radius: 12
        color: row.selected ? Theme.palette.elevated3 : Theme.palette.elevated2
        border.width: 1
        border.color: Theme.palette.line
        FocusRing { target: row; radius_: 12 }
    }
    contentItem: Item {}

    RowLayout {
        id: layout
        x: 9
        y: 9
        width: row.width - 18
        spacing: 10
        Symbol {
            name: row.selected ? "checkmark.circle.fill" : "circle"
            size: 14
            color: row.selected ? Theme.palette.safe : Theme.palette.ink4
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
        }
        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            KText {
                text: row.title
                size: 13
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                text: row.summary
                size: 11.5
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                text: row.safetyNote
                size: 11
                weight: Font.Medium
                color: Theme.palette.safe
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
