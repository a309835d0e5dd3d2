import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A card of the settings page: its heading, then its content. A nested card stands inside another card's
// glass, so it draws neither a surface nor an inset of its own.
Item {
    id: card

    property string title
    property string symbol
    property color tint: Theme.palette.accent
    property bool nested: false
    readonly property real inset: nested ? 0 : 20
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 2 * inset

    Glass {
        anchors.fill: parent
        visible: !card.nested
        radius: 14
        level: 1
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: card.inset
        spacing: 14

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            // At the title's first line, however many lines the title takes.
            Item {
                visible: card.symbol !== ""
                implicitWidth: 22
                implicitHeight: Math.max(22, heading.firstLineHeight)
                Layout.alignment: Qt.AlignTop
                Symbol { anchors.centerIn: parent; name: card.symbol; size: 14; color: card.tint }
            }
            FittingText {
                id: heading
                readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
                text: card.title
                size: 16
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
        }
        ColumnLayout {
            id: body
            spacing: 8
            Layout.fillWidth: true
        }
    }
}
