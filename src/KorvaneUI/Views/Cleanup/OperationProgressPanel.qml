import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// Work that reports no fraction: moving items to the Trash or back.
Item {
    id: panel

    // While it runs, the one thing to do is to stop it.
    readonly property Item focusTarget: cancelButton

    required property CleanupPresenter cleanup

    Glass {
        anchors.fill: column
        anchors.margins: -28
        radius: 16
        level: 1
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, panel.width - 56)
        spacing: 16

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: panel.cleanup.progressTitle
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
            Layout.maximumWidth: 420
        }
        KButton {
            id: cancelButton
            Layout.alignment: Qt.AlignHCenter
            text: Copy.current.cancelOperationTitle()
            onClicked: panel.cleanup.cancelOperation()
        }
    }
}
