import QtQuick
import QtQuick.Layouts
import Korvane.Design
import QtQuick.Templates as T

// A group's heading: select or deselect the whole group, its name and how many it holds.
Item {
    id: header

    property string title
    property string summary
    /// none, some or all
    property string state_: "none"
    property string toggleName
    property string stateName
    signal toggled()

    implicitHeight: row.implicitHeight + 4

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 8

        T.AbstractButton {
            id: toggle
            implicitWidth: 24
            implicitHeight: 24
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            opacity: enabled ? 1 : 0.45
            onClicked: header.toggled()
            Accessible.role: Accessible.Button
            Accessible.ignored: !visible
            Accessible.name: header.toggleName
            Accessible.description: header.stateName
            Accessible.onPressAction: toggle.clicked()
            Keys.onSpacePressed: toggle.clicked()
            Keys.onReturnPressed: toggle.clicked()
            KToolTip { visible: toggle.hovered; text: header.toggleName }
            background: Item { FocusRing { target: toggle; radius_: 12 } }
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: header.state_ === "all" ? "checkmark.circle.fill"
                                                  : (header.state_ === "some" ? "minus.circle.fill" : "circle")
                    size: 14
                    color: header.state_ === "none" ? Theme.palette.ink4 : Theme.palette.tiles.accentInk
                }
            }
        }
        KText {
            text: header.title
            size: 11
            weight: Font.DemiBold
            color: Theme.palette.ink3
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        KText {
            text: header.summary
            size: 12
            weight: Font.DemiBold
            color: Theme.palette.ink4
            Layout.maximumWidth: header.width * 0.5
        }
    }
}
