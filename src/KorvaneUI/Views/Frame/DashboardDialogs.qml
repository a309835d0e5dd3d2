import QtQuick
import Korvane.Design
import Korvane.Views

// Every confirmation of the dashboard and its one alert. Pages only raise them through the presenter. Each is
// made when it is first asked for, since most launches show none; an item holds it so that it finds the window.
Item {
    id: dialogs

    required property DashboardPresenter presenter

    Loader {
        id: cleanConfirmation
        readonly property var dialog: item ? item.dialog : null
        active: false
        sourceComponent: Item {
            property alias dialog: dialog
            KDialog {
                id: dialog
                title: Copy.current.text("선택 항목을 휴지통으로 이동할까요?", "Move selected items to Trash?")
                message: dialogs.presenter.cleanConfirmationMessage
                confirmTitle: Copy.current.text("선택 항목을 휴지통으로 이동", "Move Selected to Trash")
                cancelTitle: Copy.current.text("취소", "Cancel")
                onConfirmed: dialogs.presenter.confirmMoveSelectedToTrash()
                onCancelled: dialogs.presenter.cancelMoveSelectedToTrash()
            }
        }
    }
    // The insight pages' move: its texts follow the section it was asked from.
    Loader {
        id: insightCleanConfirmation
        readonly property var dialog: item ? item.dialog : null
        active: false
        sourceComponent: Item {
            property alias dialog: dialog
            KDialog {
                id: dialog
                title: dialogs.presenter.insightCleanConfirmationTitle
                message: dialogs.presenter.insightCleanConfirmationMessage
                confirmTitle: dialogs.presenter.insightCleanConfirmationButtonTitle
                cancelTitle: Copy.current.text("취소", "Cancel")
                onConfirmed: dialogs.presenter.confirmInsightClean()
                onCancelled: dialogs.presenter.cancelInsightClean()
            }
        }
    }
    Connections {
        target: dialogs.presenter
        function onInsightCleanConfirmationChanged() {
            if (dialogs.presenter.insightCleanConfirmationShown) {
                insightCleanConfirmation.active = true;
                if (!insightCleanConfirmation.dialog.opened)
                    insightCleanConfirmation.dialog.open();
            } else if (insightCleanConfirmation.dialog && insightCleanConfirmation.dialog.opened) {
                insightCleanConfirmation.dialog.answered = true;
                insightCleanConfirmation.dialog.close();
            }
        }
        function onCleanConfirmationChanged() {
            if (dialogs.presenter.cleanConfirmationShown) {
                cleanConfirmation.active = true;
                cleanConfirmation.dialog.open();
            } else if (cleanConfirmation.dialog && cleanConfirmation.dialog.opened) {
                cleanConfirmation.dialog.answered = true;
                cleanConfirmation.dialog.close();
            }
        }
        function onAlertChanged() {
            if (dialogs.presenter.alertShown) {
                alert.active = true;
                alert.dialog.open();
            } else if (alert.dialog && alert.dialog.opened) {
                alert.dialog.answered = true;
                alert.dialog.close();
            }
        }
    }

    Loader {
        id: alert
        readonly property var dialog: item ? item.dialog : null
        active: false
        sourceComponent: Item {
            property alias dialog: dialog
            KDialog {
                id: dialog
                title: dialogs.presenter.alertTitle
                message: dialogs.presenter.alertMessage
                cancelTitle: Copy.current.text("확인", "OK")
                onCancelled: dialogs.presenter.dismissAlert()
            }
        }
    }
}
