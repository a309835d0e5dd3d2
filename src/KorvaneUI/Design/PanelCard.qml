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

    // From its parts, which count while hidden, so that a card that takes the width of its words has one.
    implicitWidth: Math.max(heading.implicitWidth + 34, body.implicitWidth) + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    Glass {
        anchors.fill: parent
        visible: !card.nestedInGlass
        radius: 14
        level: 2
    }
    // A card that takes the keyboard, as a run's outcome does, shows it.
    Rectangle {
        visible: card.activeFocus
        anchors.fill: parent
        anchors.margins: -3
        radius: 17
        color: "transparent"
        border.width: 2
        border.color: Theme.palette.accent
    }

    // Nothing is laid out while the card has no width. A page made in the background completes the layouts
    // inside a card before the layout that gives the card its width, and a frame can come between: arranged
    // at a width below nothing, nested wrapping texts went round until Qt Quick gave up with a polish loop.
    readonly property bool hasWidth: width > 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 14

        RowLayout {
            visible: card.hasWidth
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
            visible: card.hasWidth
            spacing: 10
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
