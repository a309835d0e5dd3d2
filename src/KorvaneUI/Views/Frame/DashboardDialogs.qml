import QtQuick
import Korvane.Design
import Korvane.Views

// Every confirmation of the dashboard and its one alert. Pages only raise them through the presenter. Each is
// made when it is first asked for, since most launches show none; an item holds it so that it finds the window.
Item {
    id: dialogs

    required property DashboardPresenter presenter
    // The action goes before the window when the program ends.
    readonly property var updates: presenter.updateAction

    // The window reads this file after its first frame: whatever was asked for before is shown once it is in
    // the window, since a dialog opened before that closes at once.
    function showPending() {
        presenterRequests.onInsightCleanConfirmationChanged();
        presenterRequests.onCleanConfirmationChanged();
        presenterRequests.onReliefConfirmationChanged();
        presenterRequests.onAlertChanged();
        if (dialogs.updates)
            updateRequests.onPromptChanged();
    }

    // A request and the texts that it sets come by one signal, whose handlers run in no set order: a dialog
    // opens once the signal is done, with the words of this request as the focus enters it, not those of the
    // page that asked last.
    function openWhenAsked(loader, asked) {
        if (asked && loader.dialog && !loader.dialog.opened)
            loader.dialog.open();
    }
    function openInsightClean() { openWhenAsked(insightCleanConfirmation, presenter.insightCleanConfirmationShown); }
    function openClean() { openWhenAsked(cleanConfirmation, presenter.cleanConfirmationShown); }
    function openRelief() { openWhenAsked(reliefConfirmation, presenter.reliefConfirmationShown); }
    function openAlert() { openWhenAsked(alert, presenter.alertShown); }
    function openUpdatePrompt() { openWhenAsked(updatePrompt, !!updates && updates.prompt !== ""); }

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
        id: presenterRequests
        target: dialogs.presenter
        function onInsightCleanConfirmationChanged() {
            if (dialogs.presenter.insightCleanConfirmationShown) {
                insightCleanConfirmation.active = true;
                Qt.callLater(dialogs.openInsightClean);
            } else if (insightCleanConfirmation.dialog && insightCleanConfirmation.dialog.opened) {
                insightCleanConfirmation.dialog.answered = true;
                insightCleanConfirmation.dialog.close();
            }
        }
        function onCleanConfirmationChanged() {
            if (dialogs.presenter.cleanConfirmationShown) {
                cleanConfirmation.active = true;
                Qt.callLater(dialogs.openClean);
            } else if (cleanConfirmation.dialog && cleanConfirmation.dialog.opened) {
                cleanConfirmation.dialog.answered = true;
                cleanConfirmation.dialog.close();
            }
        }
        function onReliefConfirmationChanged() {
            if (dialogs.presenter.reliefConfirmationShown) {
                reliefConfirmation.active = true;
                Qt.callLater(dialogs.openRelief);
            } else if (reliefConfirmation.dialog && reliefConfirmation.dialog.opened) {
                reliefConfirmation.dialog.answered = true;
                reliefConfirmation.dialog.close();
            }
        }
        function onAlertChanged() {
            if (dialogs.presenter.alertShown) {
                alert.active = true;
                Qt.callLater(dialogs.openAlert);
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
                spokenMessage: dialogs.presenter.alertSpokenMessage
                cancelTitle: Copy.current.text("확인", "OK")
                onCancelled: dialogs.presenter.dismissAlert()
            }
        }
    }

    // The updater's offer to relaunch into the installed version, or word that this one is current. Inside
    // the component an id would lose to a member of its root item of the same name (update() is one), so the
    // dialog reaches the action through the root of this file.
    Loader {
        id: updatePrompt
        readonly property var dialog: item ? item.dialog : null
        active: false
        sourceComponent: Item {
            property alias dialog: dialog
            KDialog {
                id: dialog
                readonly property var updates: dialogs.updates
                readonly property bool offer: !!updates && updates.prompt === "relaunch"
                readonly property bool waiting: offer && updates.waiting
                title: offer ? Copy.current.text("새 버전이 설치되었습니다", "A New Version Is Installed")
                             : Copy.current.text("최신 버전입니다", "Korvane Is Up to Date")
                message: offer ? (waiting
                                  ? Copy.current.text("진행 중인 정리와 감사 기록이 끝나면 다시 시작합니다.", "Korvane relaunches once the running cleanup and its audit entry are finished.")
                                  : Copy.current.text("패키지 관리자가 Korvane을 업데이트했습니다. 새 버전으로 다시 시작할까요?", "The package manager has updated Korvane. Relaunch into the new version?"))
                               : Copy.current.installedVersionMessage(updates ? updates.version : "")
                confirmTitle: offer && !waiting ? Copy.current.text("다시 시작", "Relaunch") : ""
                cancelTitle: offer ? Copy.current.text("나중에", "Later") : Copy.current.text("확인", "OK")
                destructive: false
                onConfirmed: if (updates) updates.relaunch()
                onCancelled: if (updates) updates.dismissPrompt()
            }
        }
    }
    Connections {
        id: updateRequests
        target: dialogs.updates
        function onPromptChanged() {
            if (dialogs.updates.prompt !== "") {
                updatePrompt.active = true;
                Qt.callLater(dialogs.openUpdatePrompt);
            } else if (updatePrompt.dialog && updatePrompt.dialog.opened) {
                updatePrompt.dialog.answered = true;
                updatePrompt.dialog.close();
            }
        }
    }
}
