import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// One added folder: its name and path, a way to see it, and a way to take it off the scan.
Rectangle {
    id: folderRow

    property string name
    property string path
    property bool canRemove: true

    signal reveal()
    signal remove()

    implicitHeight: row.implicitHeight + 16
    radius: 10
    color: Theme.palette.elevated3

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        // At the name's first line, however many lines the name and path take.
        Symbol {
            name: "folder.fill"
            size: 15
            color: Theme.palette.safe
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, (folderName.firstLineHeight - height) / 2)
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            NameText {
                id: folderName
                readonly property real firstLineHeight: lineCount > 0 ? contentHeight / lineCount : height
                name: folderRow.name
                size: 15
                weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            PathText {
                path: folderRow.path
                size: 12
                color: Theme.palette.ink3
                Layout.fillWidth: true
            }
        }
        IconButton {
            symbol: "folder"
            accessibleName: Copy.current.showInFinderTitle()
            // Each row has these two: the folder tells them apart, by its path, as two may share a name.
            accessibleDescription: folderRow.path
            onClicked: folderRow.reveal()
        }
        IconButton {
            symbol: "minus.circle"
            accessibleName: Copy.current.text("폴더 제거", "Remove Folder")
            accessibleDescription: folderRow.path
            tint: Theme.palette.caution
            enabled: folderRow.canRemove
            onClicked: folderRow.remove()
        }
    }
}
