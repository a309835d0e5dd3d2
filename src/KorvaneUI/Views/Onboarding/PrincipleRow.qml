import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One of the first run's safety principles: its number, its title and why it holds.
Rectangle {
    id: row

    property string number
    property string title
    property string body

    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: Theme.palette.elevated2
    Accessible.role: Accessible.StaticText
    Accessible.name: row.number + ". " + row.title + ". " + row.body

    RowLayout {
        id: content
        x: 12
        y: 12
        width: row.width - 24
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 24
            radius: 12
            color: Theme.palette.accentDeep
            KText {
                anchors.centerIn: parent
                text: row.number
                size: 12
                weight: Font.DemiBold
                mono: true
                color: "white"
                Accessible.ignored: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 3
            KText {
                text: row.title
                size: 13
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                text: row.body
                size: 12
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
