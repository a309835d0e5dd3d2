import QtQuick
import Korvane.Design
import Korvane.Views

// Every confirmation of the dashboard and its one alert. Pages only raise them through the presenter.
Item {
    id: dialogs

    required property DashboardPresenter presenter

    KDialog {
        id: cleanConfirmation
        title: Copy.current.text("선택 항목을 휴지통으로 이동할까요?", "Move selected items to Trash?")
        message: dialogs.presenter.cleanConfirmationMessage
        confirmTitle: Copy.current.text("선택 항목을 휴지통으로 이동", "Move Selected to Trash")
        cancelTitle: Copy.current.text("취소", "Cancel")
        onConfirmed: dialogs.presenter.confirmMoveSelectedToTrash()
        onCancelled: dialogs.presenter.cancelMoveSelectedToTrash()
    }
    Connections {
        target: dialogs.presenter
        function onCleanConfirmationChanged() {
            if (dialogs.presenter.cleanConfirmationShown) cleanConfirmation.open();
            else if (cleanConfirmation.opened) { cleanConfirmation.answered = true; cleanConfirmation.close(); }
        }
        function onAlertChanged() {
            if (dialogs.presenter.alertShown) alert.open();
            else if (alert.opened) { alert.answered = true; alert.close(); }
        }
    }

    KDialog {
        id: alert
        title: dialogs.presenter.alertTitle
        message: dialogs.presenter.alertMessage
        cancelTitle: Copy.current.text("확인", "OK")
        onCancelled: dialogs.presenter.dismissAlert()
    }
}
