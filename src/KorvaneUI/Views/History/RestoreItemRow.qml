import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// One item moved to the Trash: its tick, where it was, where it is, and whether it may be put back.
Rectangle {
    id: row

    required property int index
    required property string path
    required property string sizeText
    required property string trashPath
    required property string stateText
    required property bool selectable
    required property bool selected
    required property string accessibleLabel
    property bool busy: false
    signal toggled()
    signal revealOriginal()
    signal revealTrash()

    // From the column's height, not from the row's layout, which reckons its own a pass later and may keep a
    // height from before a text took another line: a row's height follows from its data and its width, as the
    // list that places it, and the list's height, read it.
    implicitHeight: Math.max(tick.implicitHeight, column.implicitHeight) + 2 * layout.anchors.margins
    // The width that the texts and the buttons wrap to, from the row's own width: one that waits for the layout
    // to give it a width is made one line high and grows a pass later, and the list, which places the row as it
    // is made, would make and drop rows for ever.
    readonly property real textWidth: Math.max(0, width - 2 * layout.anchors.margins - tick.implicitWidth
                                                   - layout.spacing)
    radius: 14
    color: Theme.palette.elevated3
    border.width: 1
    border.color: Theme.palette.line

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        T.CheckBox {
            id: tick
            checked: row.selected
            enabled: row.selectable && !row.busy
            nextCheckState: function() { return checkState }
            implicitWidth: 22
            implicitHeight: 22
            focusPolicy: Qt.StrongFocus
            Layout.alignment: Qt.AlignTop
            onClicked: row.toggled()
            Accessible.name: row.accessibleLabel
            Accessible.onPressAction: tick.clicked()
            Accessible.onToggleAction: tick.clicked()
            Keys.onSpacePressed: tick.clicked()
            Keys.onReturnPressed: tick.clicked()
            indicator: RowSelectionIndicator {
                anchors.centerIn: parent
                isSelected: row.selected
                isEnabled: tick.enabled
            }
            background: Item { FocusRing { target: tick; radius_: 6 } }
            KToolTip { visible: tick.hovered; text: row.stateText }
        }

        ColumnLayout {
            id: column
            spacing: 4
            Layout.fillWidth: true

            PathText {
                id: pathLabel
                width: row.textWidth
                path: row.path
                size: 10.5
                weight: Font.Medium
                mono: true
                color: Theme.palette.ink2
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                id: sizeLabel
                text: row.sizeText
                size: 11
                color: Theme.palette.ink3
                Accessible.ignored: true
            }
            KText {
                id: trashTitle
                text: row.trashPath !== "" ? Copy.current.trashLocationTitle() : Copy.current.trashLocationUnavailableText()
                size: 11
                weight: row.trashPath !== "" ? Font.Medium : Font.Normal
                color: Theme.palette.ink3
                Accessible.ignored: true
            }
            PathText {
                id: trashPathLabel
                width: row.textWidth
                visible: row.trashPath !== ""
                path: row.trashPath
                size: 10.5
                mono: true
                color: Theme.palette.ink3
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                id: stateLabel
                width: row.textWidth
                text: row.stateText
                size: 11
                weight: Font.Medium
                color: row.selectable ? Theme.palette.safe : Theme.palette.caution
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            Flow {
                id: buttons
                width: row.textWidth
                spacing: 8
                Layout.fillWidth: true
                KButton {
                    id: revealOriginalButton
                    text: Copy.current.revealOriginalTitle()
                    symbol: "folder"
                    oneLineHeight: 32
                    Accessible.description: row.path
                    onClicked: row.revealOriginal()
                }
                KButton {
                    id: revealTrashButton
                    visible: row.trashPath !== ""
                    text: Copy.current.revealTrashTitle()
                    symbol: "trash"
                    oneLineHeight: 32
                    Accessible.description: row.trashPath
                    onClicked: row.revealTrash()
                }
            }
        }
    }
}
