import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A page's state before there is anything to list: a tile symbol, a title, a message and one action.
Item {
    id: card

    property string title
    property string message
    property string symbol
    /// accent, caution, depth or neutral
    property string role: "neutral"
    property string actionTitle
    property bool actionEnabled: true
    signal action()

    implicitHeight: column.implicitHeight + 64

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
        spacing: 14

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            radius: 18
            color: Theme.tileFill(card.role)
            Symbol { anchors.centerIn: parent; name: card.symbol; size: 28; color: Theme.tileInk(card.role) }
        }
        KText {
            text: card.title
            size: 20
            weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        KText {
            text: card.message
            size: 14
            color: Theme.palette.ink3
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            lineHeight: 1.15
            Layout.fillWidth: true
        }
        KButton {
            visible: card.actionTitle !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            primary: true
            text: card.actionTitle
            enabled: card.actionEnabled
            onClicked: card.action()
        }
    }
}
