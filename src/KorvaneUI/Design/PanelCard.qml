import QtQuick
import Korvane.Design
import QtQuick.Layouts

// A titled card on glass. Its children form the body, under the heading.
Item {
    id: card

    property string title
    property string symbol
    property color tint: Theme.palette.accent
    property bool nestedInGlass: false
    property real padding: nestedInGlass ? 0 : 20
    default property alias content: body.data

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    Glass {
        anchors.fill: parent
        visible: !card.nestedInGlass
        radius: 14
        level: 2
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 14

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            // At the title's first line, however many lines the title takes.
            Item {
                implicitWidth: 22
                implicitHeight: Math.max(22, heading.firstLineHeight)
                Layout.alignment: Qt.AlignTop
                Symbol { anchors.centerIn: parent; name: card.symbol; size: 14; color: card.tint }
            }
            FittingText {
                id: heading
                readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
                text: card.title
                size: 17
                weight: Font.DemiBold
                Layout.fillWidth: true
                elide: Text.ElideNone
                Accessible.role: Accessible.Heading
            }
        }
        ColumnLayout {
            id: body
            spacing: 10
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
