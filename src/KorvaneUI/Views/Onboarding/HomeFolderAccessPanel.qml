import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The cleanup section while no scan may start: the grant comes from the access card above it.
Item {
    id: gate

    required property DashboardPresenter presenter

    Accessible.role: Accessible.Grouping
    Accessible.name: Copy.current.homeFolderGateTitle()

    Glass { anchors.fill: parent; radius: 14; level: 1 }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(gate.width - 64, 460)
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 58
            implicitHeight: 58
            radius: 29
            color: Theme.palette.tiles.caution
            Accessible.ignored: true
            Symbol { anchors.centerIn: parent; name: "lock.fill"; size: 24; color: Theme.palette.tiles.cautionInk }
        }
        ColumnLayout {
            spacing: 7
            Layout.fillWidth: true
            KText {
                text: Copy.current.homeFolderGateTitle()
                size: 22
                weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: Copy.current.homeFolderGateBody()
                size: 13
                color: Theme.palette.ink3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
    }
}
