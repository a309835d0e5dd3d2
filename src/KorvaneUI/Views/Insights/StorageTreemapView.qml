import QtQuick
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// Every mapped folder as one tile, its area its size and its colour its reclaim tier. The caller gives the
// height. The rows below it carry the same folders with a Tab stop each, so the tiles take none.
Rectangle {
    id: map

    required property StorageMapModel cells
    /// False where rows beside the map read the same folders out.
    property bool readable: true
    signal selected(int index)

    radius: 22
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.lineSoft
    clip: true

    Repeater {
        model: map.cells
        delegate: T.AbstractButton {
            id: cell

            required property int index
            required property string name
            required property string sizeText
            required property string countLine
            required property string reclaimText
            required property string tileRole
            required property string accessibilityDetail
            required property real unitX
            required property real unitY
            required property real unitWidth
            required property real unitHeight
            readonly property bool showsLabels: width >= 48 && height >= 44

            x: unitX * map.width
            y: unitY * map.height
            width: unitWidth * map.width
            height: unitHeight * map.height
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            onClicked: map.selected(index)
            Accessible.role: Accessible.Button
            Accessible.ignored: !map.readable
            Accessible.name: name
            Accessible.description: accessibilityDetail
            Accessible.onPressAction: map.selected(index)

            KToolTip {
                visible: cell.hovered
                text: cell.name + " · " + cell.sizeText
                shownText: Theme.isolatedName(cell.name) + " · " + cell.sizeText
            }

            // A hairline apart, so that neighbours read as two tiles.
            background: Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: Math.min(14, cell.width / 4, cell.height / 4)
                color: Theme.tileFill(cell.tileRole)
                opacity: cell.down ? 0.85 : 1
                border.width: 1
                // The unknown tiles' fill is close to the ground in the dark scheme: their outline shows them.
                border.color: cell.tileRole === "neutral" && Theme.dark
                                  ? Qt.rgba(Theme.palette.ink4.r, Theme.palette.ink4.g, Theme.palette.ink4.b, cell.hovered ? 0.8 : 0.55)
                                  : (cell.hovered ? Theme.palette.lineStrong : Theme.palette.lineSoft)
            }
            contentItem: Item {
                clip: true
                // The tile's own name and description say it all.
                Accessible.ignored: true
                Column {
                    id: labels
                    visible: cell.showsLabels
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 4
                    NameText { width: parent.width; name: cell.name; size: 11; weight: Font.Medium; mono: true; color: Theme.tileInk(cell.tileRole); Accessible.ignored: true }
                    KText { width: parent.width; text: cell.sizeText; size: 12; weight: Font.Medium; mono: true; color: Theme.tileInk(cell.tileRole); Accessible.ignored: true }
                    KText {
                        width: parent.width
                        visible: cell.reclaimText !== "" && cell.height >= 62
                        text: cell.reclaimText
                        size: 9.5
                        mono: true
                        color: Theme.tileInk(cell.tileRole)
                        Accessible.ignored: true
                    }
                }
                // At the foot of the tile, where it does not run into the lines above.
                KText {
                    id: countText
                    visible: cell.showsLabels && labels.implicitHeight + implicitHeight + 4 <= labels.height
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 8
                    text: cell.countLine
                    size: 9.5
                    mono: true
                    color: Theme.tileInk(cell.tileRole)
                    Accessible.ignored: true
                }
            }
        }
    }
}
