import QtQuick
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

    // From its parts' own heights: they stand in positioners at widths taken from the row's own, so that a row
    // made a little at a time, while its width comes, keeps no height or place from before a text took another
    // line, and the column and the buttons' flow, which place their parts a pass later, are not waited for. A
    // row's height follows from its data and its width at once, as the list that places it, and the list's
    // height, read it.
    readonly property bool inTrash: trashPath !== ""
    readonly property real buttonsHeight: inTrash && revealOriginalButton.implicitWidth + buttons.spacing
                                                     + revealTrashButton.implicitWidth > textWidth
                                          ? revealOriginalButton.implicitHeight + buttons.spacing
                                            + revealTrashButton.implicitHeight
                                          : Math.max(revealOriginalButton.implicitHeight,
                                                     inTrash ? revealTrashButton.implicitHeight : 0)
    implicitHeight: Math.max(tick.implicitHeight,
                             pathLabel.implicitHeight + sizeLabel.implicitHeight + trashTitle.implicitHeight
                             + (inTrash ? trashPathLabel.implicitHeight + column.spacing : 0)
                             + stateLabel.implicitHeight + buttonsHeight + 4 * column.spacing)
                    + 2 * row.inset
    // The width that the texts and the buttons wrap to, from the row's own width.
    readonly property real textWidth: Math.max(0, width - 2 * inset - tick.implicitWidth - layout.spacing)
    readonly property real inset: 8
    radius: 14
    color: Theme.palette.elevated3
    border.width: 1
    border.color: Theme.palette.line

    Row {
        id: layout
        x: row.inset
        y: row.inset
        spacing: 8

        T.CheckBox {
            id: tick
            checked: row.selected
            enabled: row.selectable && !row.busy
            nextCheckState: function() { return checkState }
            implicitWidth: 22
            implicitHeight: 22
            focusPolicy: Qt.StrongFocus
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

        Column {
            id: column
            width: row.textWidth
            spacing: 4

            PathText {
                id: pathLabel
                width: row.textWidth
                path: row.path
                size: 10.5
                weight: Font.Medium
                mono: true
                color: Theme.palette.ink2
                Accessible.ignored: true
            }
            KText {
                id: sizeLabel
                width: row.textWidth
                text: row.sizeText
                size: 11
                color: Theme.palette.ink3
                Accessible.ignored: true
            }
            KText {
                id: trashTitle
                width: row.textWidth
                text: row.inTrash ? Copy.current.trashLocationTitle() : Copy.current.trashLocationUnavailableText()
                size: 11
                weight: row.inTrash ? Font.Medium : Font.Normal
                color: Theme.palette.ink3
                Accessible.ignored: true
            }
            PathText {
                id: trashPathLabel
                width: row.textWidth
                visible: row.inTrash
                path: row.trashPath
                size: 10.5
                mono: true
                color: Theme.palette.ink3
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
                Accessible.ignored: true
            }
            Flow {
                id: buttons
                width: row.textWidth
                spacing: 8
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
                    visible: row.inTrash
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
