import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// One running application with its tick, its id and why it is protected, and its share of the page's resource.
// A check box to screen readers; the tick itself lives in the view model.
T.CheckBox {
    id: row

    required property var row
    property color tint: Theme.palette.heatmapMid

    signal selectionRequested()

    enabled: row.row.actionable
    checked: row.row.selected
    nextCheckState: function() { return checkState }
    focusPolicy: Qt.StrongFocus
    implicitHeight: content.implicitHeight + 8
    onClicked: row.selectionRequested()
    Keys.onSpacePressed: row.clicked()
    Keys.onReturnPressed: row.clicked()

    Accessible.name: row.row.name
    Accessible.description: row.row.subtitle
    Accessible.onPressAction: row.clicked()
    Accessible.onToggleAction: row.clicked()

    background: Item { FocusRing { target: row; radius_: 6 } }
    contentItem: RowLayout {
        id: content
        spacing: 10
        RowSelectionIndicator { isSelected: row.row.selected; isEnabled: row.row.actionable; Layout.alignment: Qt.AlignTop; Layout.topMargin: 2 }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            NameText { name: row.row.name; weight: Font.DemiBold; Layout.fillWidth: true; Accessible.ignored: true }
            KText { text: row.row.subtitle; size: 10.5; mono: true; color: Theme.palette.ink4; wrapMode: Text.WrapAnywhere; Layout.fillWidth: true; Accessible.ignored: true }
        }
        Rectangle {
            radius: height / 2
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.12)
            implicitWidth: share.implicitWidth + 16
            implicitHeight: share.implicitHeight + 6
            Layout.alignment: Qt.AlignTop
            Accessible.role: Accessible.StaticText
            Accessible.name: row.row.shareLabel
            KText { id: share; anchors.centerIn: parent; text: row.row.share; size: 11; weight: Font.DemiBold; mono: true; color: row.tint; Accessible.ignored: true }
        }
    }
}
