import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// Two fixed rules of the product: cleanup moves to the Trash first, and protected paths stay out. Edit shows
// the protected paths; nothing here is a setting.
SettingsCard {
    id: card

    required property SettingsPresenter settings

    title: Copy.current.text("정리 동작", "Cleanup behavior")
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    SettingsRow {
        title: Copy.current.text("기본 정리 방식", "Default cleanup method")
        detail: Copy.current.text("휴지통으로 이동 (복원 가능)", "Move to Trash first (restorable)")
        width: card.contentWidth

        Item {
            id: method
            implicitWidth: methodRow.implicitWidth
            implicitHeight: methodRow.implicitHeight
            Accessible.role: Accessible.StaticText
            Accessible.name: Copy.current.text("기본 정리 방식", "Default cleanup method")
            Accessible.description: Copy.current.text("스캔 후 사용자 확인을 거쳐 휴지통으로 이동하는 정책입니다.", "After scanning and user confirmation, cleanup moves items to Trash.")
            HoverHandler { id: methodHover }
            KToolTip {
                visible: methodHover.hovered
                text: Copy.current.text("Korvane은 스캔과 사용자 확인 후 휴지통으로 이동합니다.", "Korvane scans first, asks for confirmation, then moves items to Trash.")
            }
            RowLayout {
                id: methodRow
                spacing: 5
                Symbol { name: "trash"; size: 12; color: Theme.palette.ink3 }
                KText {
                    text: Copy.current.text("휴지통", "Trash")
                    size: 13
                    weight: Font.Medium
                    color: Theme.palette.ink3
                    Accessible.ignored: true
                }
            }
        }
    }
    SettingsRow {
        title: Copy.current.text("보호 경로", "Protected paths")
        detail: Copy.current.text("시스템, 앱 번들, 최근 수정 파일 보호", "System, app bundles, and recent files protected")
        width: card.contentWidth

        T.AbstractButton {
            id: edit
            implicitWidth: editRow.implicitWidth + 12
            implicitHeight: editRow.implicitHeight + 8
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            opacity: down ? 0.7 : 1
            Accessible.role: Accessible.Button
            Accessible.name: Copy.current.text("보호 경로 편집", "Edit protected paths")
            Accessible.description: Copy.current.text("보호 경로와 접근 상태 안내를 엽니다.", "Opens protected-path and access status details.")
            Accessible.onPressAction: edit.clicked()
            Keys.onSpacePressed: edit.clicked()
            Keys.onReturnPressed: edit.clicked()
            onClicked: card.settings.showProtectedPaths()
            KToolTip {
                visible: edit.hovered
                text: Copy.current.text("보호 경로와 접근 상태 보기", "View protected paths and access status")
            }
            background: Item { FocusRing { target: edit; radius_: 6 } }
            contentItem: Item {
                RowLayout {
                    id: editRow
                    anchors.centerIn: parent
                    spacing: 4
                    KText {
                        text: Copy.current.text("편집", "Edit")
                        size: 13
                        weight: Font.Medium
                        color: Theme.palette.ink3
                        Accessible.ignored: true
                    }
                    Symbol { name: "chevron.right"; size: 9; color: Theme.palette.ink3 }
                }
            }
        }
    }
}
