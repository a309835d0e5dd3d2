import QtQuick
import Korvane.Design
import QtQuick.Layouts
import QtQuick.Templates as T

// A card whose body is made only once it is opened.
PanelCard {
    id: card

    property string detailsTitle
    property Component body
    property bool expanded: false
    readonly property Item bodyItem: bodyLoader.item

    T.AbstractButton {
        id: toggle
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight + 8
        focusPolicy: Qt.StrongFocus
        onClicked: card.expanded = !card.expanded
        // Told to a screen reader, as the chevron tells the eye.
        readonly property bool expanded: card.expanded
        Accessible.role: Accessible.Button
        Accessible.name: card.detailsTitle
        Accessible.onPressAction: toggle.clicked()
        Keys.onSpacePressed: toggle.clicked()
        Keys.onReturnPressed: toggle.clicked()
        background: Item { FocusRing { target: toggle; radius_: 6 } }
        contentItem: RowLayout {
            id: row
            spacing: 8
            KText { text: card.detailsTitle; size: 15; weight: Font.DemiBold; color: Theme.palette.accent; Layout.fillWidth: true; Accessible.ignored: true }
            Symbol { name: card.expanded ? "chevron.up" : "chevron.down"; size: 11; color: Theme.palette.accent }
        }
    }
    Loader {
        id: bodyLoader
        active: card.expanded
        visible: active
        sourceComponent: card.body
        Layout.fillWidth: true
        Layout.topMargin: 10
    }
}
