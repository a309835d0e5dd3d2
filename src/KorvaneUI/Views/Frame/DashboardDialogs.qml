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
    Connections {
        target: dialogs.presenter
        function onCleanConfirmationChanged() {
            if (dialogs.presenter.cleanConfirmationShown) {
                cleanConfirmation.active = true;
                cleanConfirmation.dialog.open();
            } else if (cleanConfirmation.dialog && cleanConfirmation.dialog.opened) {
                cleanConfirmation.dialog.answered = true;
                cleanConfirmation.dialog.close();
            }
        }
        function onReliefConfirmationChanged() {
            if (dialogs.presenter.reliefConfirmationShown) {
                reliefConfirmation.active = true;
                reliefConfirmation.dialog.open();
            } else if (reliefConfirmation.dialog && reliefConfirmation.dialog.opened) {
                reliefConfirmation.dialog.answered = true;
                reliefConfirmation.dialog.close();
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
        id: reliefConfirmation
        readonly property var dialog: item ? item.dialog : null
        active: false
        sourceComponent: Item {
            property alias dialog: dialog
            KDialog {
                id: dialog
                title: Copy.current.text("선택한 앱에 종료를 요청할까요?", "Request Quit for Selected Apps?")
                message: dialogs.presenter.reliefConfirmationMessage
                confirmTitle: dialogs.presenter.reliefConfirmationButtonTitle
                cancelTitle: Copy.current.text("취소", "Cancel")
                onConfirmed: dialogs.presenter.confirmResourceReliefRequest()
                onCancelled: dialogs.presenter.cancelResourceReliefRequest()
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
