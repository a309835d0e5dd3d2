import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A status row of a settings card: a title over a detail of two lines at most, and what the caller puts at
// its trailing edge, which never shrinks.
Rectangle {
    id: settingsRow

    property string title
    property string detail
    /// The detail as it is read out, where it holds a name that is drawn marked.
    property string spokenDetail: Theme.spokenText(detail)
    default property alias accessory: accessories.data

    implicitHeight: row.implicitHeight + 22
    radius: 12
    color: Theme.palette.elevated2
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: spokenDetail

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 11
        anchors.bottomMargin: 11
        spacing: 16

        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            KText {
                text: settingsRow.title
                size: 13.5
                weight: Font.DemiBold
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            KText {
                text: settingsRow.detail
                Accessible.name: settingsRow.spokenDetail
                size: 11.5
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Layout.fillWidth: true
            }
        }
        RowLayout {
            id: accessories
            spacing: 8
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
