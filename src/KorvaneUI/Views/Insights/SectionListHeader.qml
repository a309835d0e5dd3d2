import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The head of an insight list: its title and count, the select-all or clear button, and the selection.
Item {
    id: header

    property string title
    property string subtitle
    property string toggleTitle
    property string toggleSymbol
    property bool toggleEnabled
    property string selectionText
    property bool hasSelection
    /// Ctrl+A presses the button.
    property bool selectAllShortcut: false
    signal toggle()

    implicitHeight: layout.implicitHeight + 28

    Shortcut {
        sequence: StandardKey.SelectAll
        enabled: header.selectAllShortcut && header.toggleEnabled && header.visible
        onActivated: header.toggle()
    }

    GridLayout {
        id: layout
        // The button and the selection move under the title when the panel is narrow.
        readonly property bool narrow: header.width < 600
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        columns: narrow ? 1 : 2
        columnSpacing: 12
        rowSpacing: 10

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            FittingText {
                text: header.title
                size: 20
                weight: Font.Bold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: header.subtitle
                size: 13
                color: Theme.palette.ink3
                Layout.fillWidth: true
            }
        }
        // The selection goes under the button where the two do not fit side by side.
        Flow {
            spacing: 12
            Layout.fillWidth: layout.narrow
            Layout.alignment: layout.narrow ? Qt.AlignLeft : Qt.AlignRight
            KButton {
                text: header.toggleTitle
                symbol: header.toggleSymbol
                enabled: header.toggleEnabled
                implicitHeight: 36
                onClicked: header.toggle()
            }
            CapsuleLabel {
                text: header.selectionText
                fill: header.hasSelection ? Theme.palette.accent : Theme.palette.elevated3
                ink: header.hasSelection ? Theme.palette.accentForeground : Theme.palette.ink4
            }
        }
    }
}
