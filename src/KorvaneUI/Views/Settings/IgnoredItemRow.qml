import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One entry of the ignore list, over a rule: its name, its path, what it is and until when it stays hidden.
Item {
    id: ignoredRow

    required property int index
    required property string name
    required property string path
    required property string fullPath
    required property string detail
    required property string hiddenUntil

    signal showAgain()

    // From the texts' own heights at the width they wrap to, not from the layouts, which reckon theirs a pass
    // later and may keep a height from before a text took another line: a row's height follows from its data
    // and its width at once, as the list that places it, and the list's height, read it.
    implicitHeight: Math.max(nameLabel.implicitHeight + pathLabel.implicitHeight + detailLabel.implicitHeight
                             + hiddenLabel.implicitHeight + 3 * column.spacing, showAgainButton.implicitHeight)
                    + 16
    // The width that the texts wrap to, from the row's own width: a text that waits for the layout to give it a
    // width is made one line high and grows a pass later, and the list, which places the row as it is made,
    // would make and drop rows for ever.
    readonly property real textWidth: Math.max(0, width - showAgainButton.implicitWidth - row.spacing)
    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Accessible.description: detail + " · " + hiddenUntil

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        ColumnLayout {
            id: column
            spacing: 3
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            NameText {
                id: nameLabel
                name: ignoredRow.name
                size: 13
                weight: Font.DemiBold
                Layout.fillWidth: true
            }
            NameText {
                id: pathLabel
                name: ignoredRow.path
                size: 10.5
                mono: true
                color: Theme.palette.ink3
                elide: Text.ElideMiddle
                maximumLineCount: 1
                Layout.fillWidth: true
                HoverHandler { id: pathHover }
                KToolTip {
                    visible: pathHover.hovered
                    text: ignoredRow.fullPath
                    shownText: Theme.shownName(ignoredRow.fullPath)
                }
            }
            KText {
                id: detailLabel
                text: ignoredRow.detail
                size: 10
                mono: true
                color: Theme.palette.ink4
                Layout.fillWidth: true
            }
            KText {
                id: hiddenLabel
                width: ignoredRow.textWidth
                text: ignoredRow.hiddenUntil
                size: 10
                mono: true
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
        KButton {
            id: showAgainButton
            text: Copy.current.showAgainTitle()
            symbol: "eye"
            horizontalPadding_: 10
            oneLineHeight: 32
            Layout.alignment: Qt.AlignTop
            Accessible.description: ignoredRow.name
            onClicked: ignoredRow.showAgain()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.palette.lineSoft
    }
}
