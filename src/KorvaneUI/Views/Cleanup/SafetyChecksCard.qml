import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Which safety rules guard the scan and the cleanup, and how often they took effect in the latest scan.
Item {
    id: card

    /// Each with `text`, `tint` and `symbol`.
    required property var checks
    required property real badgeOpacity

    implicitHeight: column.implicitHeight + 32

    Glass { anchors.fill: parent; radius: 14; level: 2 }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            // The title wraps in a narrow panel rather than being cut.
            LeadingSymbol { leads: safetyTitle; name: "shield"; size: 14; color: Theme.palette.accent }
            KText {
                id: safetyTitle
                text: Copy.current.text("안전 검증", "Safety checks")
                size: 13.5
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
        }
        // A positioner holds the checks: each selection replaces them, and a layout can still be arranging one
        // that the repeater has just destroyed.
        Column {
            id: checkRows
            spacing: 12
            visible: checkRowsRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: checkRowsRepeater
                model: card.checks
                delegate: RowLayout {
                    required property var modelData
                    spacing: 8
                    width: checkRows.width
                    Rectangle {
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 9
                        Layout.alignment: Qt.AlignTop
                        color: Qt.rgba(modelData.tint.r, modelData.tint.g, modelData.tint.b, card.badgeOpacity)
                        Symbol { anchors.centerIn: parent; name: modelData.symbol; size: 9; color: modelData.tint }
                    }
                    KText {
                        text: modelData.text
                        size: 11.5
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                        Layout.topMargin: 1
                    }
                }
            }
        }
    }
}
