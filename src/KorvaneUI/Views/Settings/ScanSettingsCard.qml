import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What a cleanup scan covers: its mode, and the folders that the user added to it.
SettingsCard {
    id: card

    required property SettingsPresenter settings

    title: Copy.current.text("스캔 설정", "Scan Settings")
    symbol: "slider.horizontal.3"
    nested: true

    PanelCard {
        title: Copy.current.scanModeLabel()
        symbol: "slider.horizontal.3"
        width: card.contentWidth

        SegmentedPicker {
            options: card.settings.scanModeOptions
            currentIndex: card.settings.scanModeIndex
            accessibleName: Copy.current.scanModeLabel()
            accessibleDescription: card.settings.scanModeHint
            // A new mode drops the current scan, and a cleanup or restore with it.
            enabled: card.settings.scanModeEnabled
            onChosen: index => card.settings.chooseScanMode(index)
            Layout.fillWidth: true
        }
    }

    PanelCard {
        title: Copy.current.text("사용자 지정 폴더", "Custom Folders")
        symbol: "folder.badge.plus"
        tint: Theme.palette.safe
        width: card.contentWidth

        KText {
            text: Copy.current.text("직접 선택한 폴더를 정리 스캔에 추가합니다. 접근 권한은 다음 실행에도 사용할 수 있게 저장됩니다.", "Add user-selected folders to the cleanup scan. Access is saved with security-scoped bookmarks.")
            size: 15
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        KButton {
            text: Copy.current.text("폴더 추가", "Add Folder")
            symbol: "plus"
            enabled: card.settings.canEditFolders
            onClicked: card.settings.addFolders()
            Layout.fillWidth: true
        }
        KText {
            visible: card.settings.folders.length === 0
            text: Copy.current.text("추가된 폴더가 없습니다.", "No custom folders added.")
            size: 13
            color: Theme.palette.ink3
            Layout.fillWidth: true
        }
        // A positioner holds the folders: each one added or removed replaces them, and a layout can still be
        // arranging one that the repeater has just destroyed.
        Column {
            id: folderRows
            // The same keys from row to row as in every list.
            RowKeys { view: folderRows }
            spacing: 10
            visible: folderRowsRepeater.count > 0
            Layout.fillWidth: true
            Repeater {
                id: folderRowsRepeater
                model: card.settings.folders
                delegate: CustomFolderRow {
                    required property var modelData
                    required property int index
                    name: modelData.name
                    path: modelData.path
                    canRemove: card.settings.canEditFolders
                    onReveal: card.settings.revealFolder(index)
                    onRemove: card.settings.removeFolder(index)
                    width: folderRows.width
                }
            }
        }
        KText {
            text: Copy.current.text("사용자 지정 폴더 항목은 자동 선택되지 않으며 수동 확인 등급으로 표시됩니다. 홈, 시스템, 볼륨 루트처럼 넓거나 보호된 위치는 거부됩니다.", "Custom-folder items are never auto-selected and are marked Manual Review. Broad or protected roots such as Home, system folders, and volume roots are rejected.")
            size: 13
            color: Theme.palette.ink4
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        KText {
            visible: card.settings.folderError !== ""
            text: card.settings.folderError
            size: 13
            color: Theme.palette.review
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }

    PanelCard {
        visible: card.settings.showsAggressiveWarning
        title: Copy.current.aggressiveScanWarningTitle()
        symbol: "exclamationmark.triangle.fill"
        tint: Theme.palette.caution
        width: card.contentWidth

        KText {
            text: Copy.current.aggressiveScanWarningBody()
            size: 15
            color: Theme.palette.caution
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
}
