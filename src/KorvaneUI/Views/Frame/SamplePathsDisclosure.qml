import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// A step's sample paths, closed until asked for; they can be selected, or copied one a line.
ColumnLayout {
    id: disclosure

    required property string title
    required property var paths
    required property bool expanded

    signal toggled()
    signal copyPaths()

    spacing: 0

    T.AbstractButton {
        id: toggle
        implicitWidth: label.implicitWidth + 8
        implicitHeight: label.implicitHeight + 6
        focusPolicy: Qt.StrongFocus
        onClicked: disclosure.toggled()
        // Told to a screen reader, as the chevron tells the eye.
        readonly property bool expanded: disclosure.expanded
        Accessible.role: Accessible.Button
        Accessible.name: disclosure.title
        Accessible.onPressAction: toggle.clicked()
        Keys.onSpacePressed: toggle.clicked()
        Keys.onReturnPressed: toggle.clicked()
        background: Item { FocusRing { target: toggle; radius_: 6 } }
        contentItem: Item {
            RowLayout {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                x: 4
                spacing: 6
                Symbol { name: disclosure.expanded ? "chevron.down" : "chevron.right"; size: 10; color: Theme.palette.ink3 }
                Symbol { name: "list.bullet.rectangle"; size: 13; color: Theme.palette.ink2 }
                KText { text: disclosure.title; size: 12.5; weight: Font.DemiBold; Accessible.ignored: true }
            }
        }
    }
    ColumnLayout {
        visible: disclosure.expanded
        spacing: 6
        Layout.topMargin: 4
        Layout.leftMargin: 4
        Layout.fillWidth: true
        // A positioner holds the paths: opening and closing replaces them, and a layout can still be arranging
        // one that the repeater has just destroyed.
        Column {
            id: pathRows
            spacing: 6
            visible: pathRowsRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: pathRowsRepeater
                model: disclosure.expanded ? disclosure.paths : []
                delegate: DetailText {
                    required property string modelData
                    width: pathRows.width
                    text: modelData
                    size: 10.5
                    font.family: Theme.monoFamily
                }
            }
        }
        SymbolLink {
            text: Copy.current.copyPathsTitle()
            symbol: "doc.on.doc"
            onClicked: disclosure.copyPaths()
        }
    }
}
