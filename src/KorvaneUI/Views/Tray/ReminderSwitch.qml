import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The reminder switch, with the last delivery error below it. It shows the model's state: turning it on
// takes effect only once the desktop allows notifications.
T.AbstractButton {
    id: control

    property bool on: false
    property string error

    implicitHeight: column.implicitHeight + 18
    focusPolicy: Qt.StrongFocus
    // Checked follows the model alone: a click only asks, and the model answers.
    checkable: true
    checked: on
    onToggled: control.checked = Qt.binding(() => control.on)

    Accessible.role: Accessible.CheckBox
    Accessible.name: titleText.text
    Accessible.description: error
    Accessible.onPressAction: control.clicked()
    Accessible.onToggleAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    background: CardSurface {
        fillLevel: 2
        radius: 14
        FocusRing { target: control; radius_: 14 }
    }

    contentItem: Item {
        ColumnLayout {
            id: column
            x: 9
            y: 9
            width: control.width - 18
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 9
                Symbol {
                    name: "bell"
                    size: 12
                    color: control.on ? Theme.palette.accent : Theme.palette.ink3
                    Layout.preferredWidth: 17
                }
                KText {
                    id: titleText
                    Layout.fillWidth: true
                    text: Copy.current.text("상태 알림", "Status reminders")
                    size: 11.5
                    weight: Font.DemiBold
                    color: Theme.palette.ink3
                    Accessible.ignored: true
                }
                Rectangle {
                    implicitWidth: 34
                    implicitHeight: 20
                    radius: 10
                    color: control.on ? Theme.palette.accent : Theme.palette.elevated3
                    border.width: 1
                    border.color: Theme.palette.line
                    Rectangle {
                        width: 14
                        height: 14
                        radius: 7
                        y: 3
                        x: control.on ? parent.width - width - 3 : 3
                        color: control.on ? Theme.palette.accentForeground : Theme.palette.ink3
                    }
                }
            }
            KText {
                visible: control.error !== ""
                Layout.fillWidth: true
                text: control.error
                size: 10.5
                color: Theme.palette.caution
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
        }
    }
}
