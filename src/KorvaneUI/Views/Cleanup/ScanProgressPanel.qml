import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A running cleanup scan: how far it got, where it is, what it found, and a way to stop it.
Item {
    id: panel

    // While it runs, the one thing to do is to stop it.
    readonly property Item focusTarget: cancelButton

    required property CleanupPresenter cleanup

    Glass {
        anchors.fill: card
        radius: 16
        level: 1
    }

    ColumnLayout {
        id: card
        anchors.centerIn: parent
        width: 340
        spacing: 20

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 28
            implicitWidth: 46
            implicitHeight: 46
            radius: 23
            color: Theme.palette.tiles.depth
            Symbol { anchors.centerIn: parent; name: "magnifyingglass"; size: 20; color: Theme.palette.tiles.depthInk }
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            KText {
                text: panel.cleanup.progressPercentText
                size: 32
                weight: Font.DemiBold
                mono: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(Theme.fontSize(32) * 0.75)
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            KText {
                text: panel.cleanup.progressTitle
                size: 13.5
                weight: Font.Medium
                color: Theme.palette.ink3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }

        KProgressBar {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            value: panel.cleanup.progressFraction
            tint: Theme.palette.accent
            Accessible.name: panel.cleanup.progressTitle
            Accessible.description: panel.cleanup.progressPercentText
            animated: true
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            implicitHeight: visiting.implicitHeight + 32
            Glass { anchors.fill: parent; radius: 10; level: 2 }
            ColumnLayout {
                id: visiting
                anchors.fill: parent
                anchors.margins: 16
                spacing: 7
                KText {
                    text: Copy.current.visitingTitle()
                    size: 12.5
                    weight: Font.Medium
                    color: Theme.palette.ink3
                    Layout.fillWidth: true
                }
                NameText {
                    name: panel.cleanup.progressPath
                    size: 11.5
                    mono: true
                    color: Theme.palette.ink4
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
            }
        }

        // A positioner holds the counters: each figure replaces them, and a layout can still be arranging one
        // that the repeater has just destroyed.
        EqualColumns {
            id: counters
            columns: 2
            rowSpacing: 10
            columnSpacing: 10
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Repeater {
                model: panel.cleanup.progressCounters
                delegate: StatTile {
                    required property var modelData
                    width: counters.cellWidth
                    label: modelData.label
                    figureText: modelData.value
                }
            }
        }

        KButton {
            id: cancelButton
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 28
            Layout.maximumWidth: 284
            text: Copy.current.cancelOperationTitle()
            symbol: "xmark"
            onClicked: panel.cleanup.cancelOperation()
        }
    }
}
