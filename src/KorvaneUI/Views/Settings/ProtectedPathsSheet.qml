import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The rules that keep a cleanup safe and the state of Korvane's access, in one modal sheet. It edits nothing:
// closing it only closes it.
T.Popup {
    id: sheet

    required property SettingsPresenter settings
    readonly property int accessibleRole: Accessible.Dialog
    readonly property string accessibleName: title.text

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.max(460, Math.min(520, parent ? parent.width - 80 : 520))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    visible: settings.protectedPathsShown

    onAboutToShow: focusReturn.remember(parent ? parent.Window.window : null)
    onOpened: okButton.forceActiveFocus(Qt.TabFocusReason)
    onClosed: {
        settings.closeProtectedPaths();
        focusReturn.giveBack();
    }
    FocusReturn { id: focusReturn }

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
            color: Theme.palette.background
            border.width: 1
            border.color: Theme.palette.line
        }
    }

    contentItem: ColumnLayout {
        spacing: 18
        // Return is the sheet's OK, wherever the keyboard is.
        Keys.onReturnPressed: sheet.close()
        Keys.onEnterPressed: sheet.close()

        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                KText {
                    id: title
                    text: Copy.current.text("보호 경로 및 접근", "Protected paths and access")
                    size: 20
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                }
                KText {
                    text: Copy.current.text("스캔 제외 규칙과 저장된 폴더 북마크 상태를 한곳에서 확인합니다.", "Review scan exclusion rules and the saved folder bookmark in one place.")
                    size: 13
                    color: Theme.palette.ink3
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
            }
            IconButton {
                id: closeButton
                symbol: "xmark.circle.fill"
                symbolSize: 20
                accessibleName: Copy.current.text("취소", "Cancel")
                Layout.alignment: Qt.AlignTop
                onClicked: sheet.close()
            }
        }

        // A positioner holds the rows: a change of language replaces them, and a layout can still be arranging one
        // that the repeater has just destroyed.
        Column {
            id: ruleRows
            spacing: 8
            Layout.fillWidth: true
            Repeater {
                model: [
                    { symbol: "checkmark.circle", text: Copy.current.text("정리 전 항상 현재 스캔 결과를 기준으로 확인합니다.", "Always review the current scan result before cleaning.") },
                    { symbol: "shield", text: Copy.current.text("최근 수정 항목과 심볼릭 링크는 기본적으로 건너뜁니다.", "Recent items and symbolic links are skipped by default.") },
                    { symbol: "lock.fill", text: Copy.current.text("iCloud·사진·키체인처럼 민감한 위치는 보호되는 위치로 보고 정리하지 않습니다.", "Sensitive locations such as iCloud, Photos, and Keychain are treated as protected locations.") },
                    { symbol: "trash", text: Copy.current.text("Mac 정리는 영구 삭제가 아니라 휴지통 이동을 기본으로 합니다.", "Mac cleanup moves files to Trash, not permanent delete.") }
                ]
                delegate: RowLayout {
                    required property var modelData
                    spacing: 8
                    width: ruleRows.width
                    LeadingSymbol { leads: ruleText; name: modelData.symbol; size: 13; color: Theme.palette.ink3 }
                    KText {
                        id: ruleText
                        text: modelData.text
                        size: 14
                        color: Theme.palette.ink3
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Rectangle { implicitHeight: 1; color: Theme.palette.lineSoft; Layout.fillWidth: true }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            KText {
                text: sheet.settings.accessPanelTitle
                size: 14
                weight: Font.DemiBold
                Layout.fillWidth: true
            }
            KText {
                visible: sheet.settings.accessPanelDetail !== ""
                text: sheet.settings.accessPanelDetail
                size: 13
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            KText {
                visible: sheet.settings.accessGrantedStatus !== ""
                text: sheet.settings.accessGrantedStatus
                Accessible.name: sheet.settings.accessSpokenGrantedStatus
                // Alone it carries the panel; under the explanation it is a footnote.
                size: sheet.settings.accessPanelDetail === "" ? 13 : 12.5
                color: sheet.settings.accessPanelDetail === "" ? Theme.palette.ink2 : Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            KButton {
                visible: sheet.settings.showsRevoke
                enabled: sheet.settings.canRevoke
                text: Copy.current.revokeAccessTitle()
                symbol: "lock.open"
                destructive: true
                oneLineHeight: 34
                onClicked: sheet.settings.revokeAccess()
            }
            KText {
                visible: sheet.settings.accessError !== ""
                text: sheet.settings.accessError
                size: 12
                color: Theme.palette.review
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }

        RowLayout {
            Layout.fillWidth: true
            LinkButton {
                id: privacy
                text: Copy.current.text("개인정보 보호 설정 열기", "Open Privacy Settings")
                onClicked: sheet.settings.openPrivacySettings()
            }
            Item { Layout.fillWidth: true }
            KButton {
                id: okButton
                primary: true
                text: Copy.current.okTitle()
                onClicked: sheet.close()
                // The keyboard stays in the sheet.
                KeyNavigation.tab: closeButton
            }
        }
    }
}
