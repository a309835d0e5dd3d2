import QtQuick
import QtQuick.Layouts
import Korvane.Design
import QtQuick.Templates as T

// A modal question over the window: a title, a message and up to two buttons. The safe choice is the default:
// it holds the focus, Escape takes it, and Return presses whichever button has the focus.
T.Popup {
    id: dialog

    property string title
    property string message
    /// The message as it is read out, where it holds a name that is drawn marked.
    property string spokenMessage: message
    /// Empty for an alert with one button.
    property string confirmTitle
    property string cancelTitle
    property bool destructive: true

    readonly property int accessibleRole: Accessible.Dialog
    readonly property string accessibleName: title
    signal confirmed()
    signal cancelled()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, parent ? parent.width - 80 : 480)
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 24

    property bool answered: false
    // Where the keyboard was before, to go back there afterwards.
    FocusReturn { id: focusReturn }

    onAboutToShow: {
        answered = false;
        focusReturn.remember(parent ? parent.Window.window : null);
    }
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)
    onClosed: {
        focusReturn.giveBack();
        // Closing by Escape is the cancel button's doing.
        if (!answered)
            dialog.cancelled();
    }

    function answer(confirm) {
        answered = true;
        close();
        if (confirm) confirmed(); else cancelled();
    }

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.22) }

    background: Item {
        SoftShadow {
            x: -blur
            y: -blur
            width: parent.width + 2 * blur
            height: parent.height + 2 * blur
            radius: 16
            blur: 24
            offsetY: 12
            color: Qt.rgba(0, 0, 0, Theme.dark ? 0.5 : 0.18)
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.palette.elevated1
            border.width: 1
            border.color: Theme.palette.line
        }
    }

    contentItem: ColumnLayout {
        spacing: 12

        FittingText {
            text: dialog.title
            size: 17
            weight: Font.Bold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        KText {
            visible: dialog.message !== ""
            text: dialog.message
            Accessible.name: dialog.spokenMessage
            size: 13
            color: Theme.palette.ink2
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            lineHeight: 1.1
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 10
            Layout.topMargin: 8
            Layout.fillWidth: true

            Item { Layout.fillWidth: true }
            KButton {
                id: confirmButton
                visible: dialog.confirmTitle !== ""
                text: dialog.confirmTitle
                destructive: dialog.destructive
                Layout.maximumWidth: dialog.availableWidth - cancelButton.implicitWidth - 10
                onClicked: dialog.answer(true)
                KeyNavigation.right: cancelButton
                KeyNavigation.tab: cancelButton
                KeyNavigation.backtab: cancelButton
            }
            KButton {
                id: cancelButton
                primary: true
                text: dialog.cancelTitle
                onClicked: dialog.answer(false)
                KeyNavigation.left: confirmButton
                // Focus stays inside the dialog, whichever way it goes round.
                KeyNavigation.tab: confirmButton.visible ? confirmButton : cancelButton
                KeyNavigation.backtab: confirmButton.visible ? confirmButton : cancelButton
            }
        }
    }
}
