import QtQuick
import Korvane.Design
import Korvane.Views

// Whether Korvane has the access its scans rely on, and that protected paths and links are always left out.
SettingsCard {
    id: card

    required property SettingsPresenter settings

    title: Copy.current.text("권한 상태", "Permission status")

    SettingsRow {
        title: card.settings.accessTitle
        detail: card.settings.accessDetail
        spokenDetail: card.settings.accessSpokenDetail
        width: card.contentWidth

        Pill { text: card.settings.accessPillText; kind: card.settings.accessPillKind }
        LinkButton {
            visible: card.settings.showsRevoke
            // A revoke resets the scan, which would cut a running cleanup or restore short.
            enabled: card.settings.canRevoke
            text: Copy.current.revokeAccessTitle()
            color: Theme.palette.caution
            toolTip: text
            onClicked: card.settings.revokeAccess()
        }
    }
    SettingsRow {
        title: Copy.current.text("안전 범위", "Safety scope")
        detail: Copy.current.text("보호 경로와 심볼릭 링크 제외", "Protected paths and symlinks excluded")
        width: card.contentWidth

        Pill { text: Copy.current.text("항상 적용", "Always on"); kind: "safe" }
    }
}
