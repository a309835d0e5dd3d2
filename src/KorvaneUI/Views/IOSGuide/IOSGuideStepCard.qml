import QtQuick
import QtQuick.Layouts
import Korvane.Design

// One step of the iOS guide: who does it, whose action it is, where to find it and what to mind.
Rectangle {
    id: card

    required property var step

    implicitHeight: row.implicitHeight + 32
    radius: 14
    color: Theme.palette.elevated2
    border.width: 1
    border.color: Theme.palette.line
    Accessible.role: Accessible.Grouping
    Accessible.name: step.title

    component Badge: Rectangle {
        property alias text: label.text
        property color ink
        implicitWidth: label.implicitWidth + 14
        implicitHeight: label.implicitHeight + 4
        radius: height / 2
        KText {
            id: label
            anchors.centerIn: parent
            size: 10
            weight: Font.Medium
            mono: true
            color: parent.ink
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 32
            implicitHeight: 32
            radius: 14
            color: Theme.palette.accentSoft
            Accessible.ignored: true
            Symbol { anchors.centerIn: parent; name: card.step.symbol; size: 16; color: Theme.palette.accent }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 3

            KText {
                Layout.fillWidth: true
                text: card.step.title
                size: 15
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Badge { text: card.step.actorTitle; color: Theme.palette.accentSoft; ink: Theme.palette.accent }
                Badge {
                    text: card.step.sourceTitle
                    color: Theme.palette.elevated3
                    ink: card.step.isAppleSupported ? Theme.palette.safe : Theme.palette.accent
                }
            }
            KText {
                Layout.fillWidth: true
                text: card.step.path
                size: 11
                mono: true
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
            }
            KText {
                Layout.fillWidth: true
                text: card.step.detail
                size: 13
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
            }
            KText {
                Layout.fillWidth: true
                text: card.step.supportedAction
                size: 12.5
                weight: Font.Medium
                color: Theme.palette.ink2
                wrapMode: Text.Wrap
            }
            KText {
                Layout.fillWidth: true
                text: card.step.safetyNote
                size: 12
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
            }
        }
    }
}
