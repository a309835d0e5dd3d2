import QtQuick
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

    // Placed by bindings, its height reckoned from its texts at the dialog's width in the pass that gives the
    // width: a layout around wrapping texts takes their heights a pass late, and its buttons then lie below
    // the dialog. A message taller than the window has room for scrolls between the title and the buttons.
    contentItem: Item {
        id: body

        // What the window leaves for the message once the title and the buttons have theirs, and at least a
        // few lines.
        readonly property real messageRoom: Math.max(
            60, (dialog.parent ? dialog.parent.height - 80 : 600) - dialog.topPadding - dialog.bottomPadding
                    - heading.height - 12 - 20 - buttons.height)

        implicitHeight: buttons.y + buttons.height
        // The keys that scroll the message, while the focus stays on the button that holds it.
        Keys.onPressed: event => {
            const step = event.key === Qt.Key_Up ? -40 : event.key === Qt.Key_Down ? 40
                       : event.key === Qt.Key_PageUp ? -messageView.height : event.key === Qt.Key_PageDown
                       ? messageView.height : 0;
            if (step === 0 || !messageView.interactive)
                return;
            messageView.contentY = Math.max(0, Math.min(messageView.contentHeight - messageView.height,
                                                        messageView.contentY + step));
            event.accepted = true;
        }

        FittingText {
            id: heading
            width: body.width
            text: dialog.title
            size: 17
            weight: Font.Bold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Accessible.role: Accessible.Heading
        }
        Flickable {
            id: messageView
            visible: dialog.message !== ""
            y: heading.height + 12
            width: body.width
            height: dialog.message !== "" ? Math.min(messageText.height, body.messageRoom) : 0
            contentWidth: width
            contentHeight: messageText.height
            interactive: contentHeight > height + 0.5
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive
            // In the dialog's margin, so that the text keeps its width whether it scrolls or not.
            T.ScrollBar.vertical: KScrollBar {
                parent: body
                x: messageView.width + 7
                y: messageView.y
                height: messageView.height
            }

            KText {
                id: messageText
                width: messageView.width
                text: dialog.message
                Accessible.name: dialog.spokenMessage
                size: 13
                color: Theme.palette.ink2
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                lineHeight: 1.1
            }
        }
        // Side by side at the right while both fit on a line, else one above the other across the dialog.
        Item {
            id: buttons
            readonly property bool stacked: dialog.confirmTitle !== ""
                && confirmButton.implicitWidth + 10 + cancelButton.implicitWidth > body.width
            y: (dialog.message !== "" ? messageView.y + messageView.height : heading.height) + 20
            width: body.width
            height: stacked ? confirmButton.height + 10 + cancelButton.height
                            : Math.max(dialog.confirmTitle !== "" ? confirmButton.height : 0, cancelButton.height)

            KButton {
                id: confirmButton
                visible: dialog.confirmTitle !== ""
                text: dialog.confirmTitle
                destructive: dialog.destructive
                width: buttons.stacked ? buttons.width : implicitWidth
                x: buttons.stacked ? 0 : cancelButton.x - 10 - width
                onClicked: dialog.answer(true)
                KeyNavigation.right: cancelButton
                KeyNavigation.tab: cancelButton
                KeyNavigation.backtab: cancelButton
            }
            KButton {
                id: cancelButton
                primary: true
                text: dialog.cancelTitle
                width: buttons.stacked ? buttons.width : Math.min(implicitWidth, buttons.width)
                x: buttons.width - width
                y: buttons.stacked ? confirmButton.height + 10 : 0
                onClicked: dialog.answer(false)
                KeyNavigation.left: confirmButton
                // Focus stays inside the dialog, whichever way it goes round.
                KeyNavigation.tab: confirmButton.visible ? confirmButton : cancelButton
                KeyNavigation.backtab: confirmButton.visible ? confirmButton : cancelButton
            }
        }
    }
}
