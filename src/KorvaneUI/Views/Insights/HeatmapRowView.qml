import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One folder of the storage map: its name and count, the reclaim badge, its size, a reveal button and a bar
// as long as its share of the largest folder.
CardSurface {
    id: row

    required property string name
    required property string countLine
    required property string badgeText
    required property string sizeText
    required property string tileRole
    required property real barFactor
    required property string revealTitle
    signal revealInFinder()

    fillLevel: 2
    radius: 14
    implicitHeight: column.implicitHeight + 22

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 11
        anchors.bottomMargin: 11
        spacing: 9

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                NameText { Layout.fillWidth: true; name: row.name; size: 13; weight: Font.DemiBold }
                KText {
                    Layout.fillWidth: true
                    text: row.countLine
                    size: 11
                    mono: true
                    color: Theme.palette.ink3
                    wrapMode: Text.Wrap
                }
            }
            // Elided inside its capsule, never over the size beside it.
            CapsuleLabel {
                text: row.badgeText
                textSize: 9.5
                weight: Font.Medium
                mono: true
                upperCase: true
                horizontalPadding: 7
                verticalPadding: 2
                fill: Theme.tileFill(row.tileRole)
                ink: Theme.tileInk(row.tileRole)
                // A fixed bound: one that follows the row's width is read in the middle of a layout and kept.
                Layout.maximumWidth: Theme.fontSize(340)
            }
            KText { text: row.sizeText; size: 15; weight: Font.Medium; mono: true }
            IconButton {
                symbol: "folder"
                side: 30
                accessibleName: row.revealTitle
                // Each folder has one: its name tells them apart.
                accessibleDescription: row.name
                onClicked: row.revealInFinder()
            }
        }

        Rectangle {
            id: track
            Layout.fillWidth: true
            implicitHeight: 10
            radius: 5
            color: Theme.palette.elevated3
            Rectangle {
                height: parent.height
                width: Math.max(track.width * row.barFactor, 8)
                radius: 5
                // The tile's fill is too close to the track to read as a bar, in either scheme.
                readonly property color ink: Theme.tileInk(row.tileRole)
                color: Qt.rgba(ink.r, ink.g, ink.b, 0.45)
            }
        }
    }
}
