import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A page's state before there is anything to list: a tile symbol, a title, a message and at most one action.
Item {
    id: card

    property string title
    property string message
    property string symbol
    /// accent, caution, depth or neutral
    property string role: "neutral"
    /// No button without one.
    property string actionTitle
    property bool actionEnabled: true
    signal action()

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    Glass { anchors.fill: parent; radius: 14; level: 1 }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 460)
        spacing: 16

        SymbolTile {
            Layout.alignment: Qt.AlignHCenter
            symbol: card.symbol
            color: Theme.tileFill(card.role)
            ink: Theme.tileInk(card.role)
        }
        ColumnLayout {
            spacing: 7
            Layout.fillWidth: true
            FittingText {
                text: card.title
                size: 22
                weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: card.message
                size: 13
                color: Theme.palette.ink3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
        KButton {
            visible: card.actionTitle !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.maximumWidth: column.width
            primary: true
            text: card.actionTitle
            enabled: card.actionEnabled
            onClicked: card.action()
        }
    }
}
