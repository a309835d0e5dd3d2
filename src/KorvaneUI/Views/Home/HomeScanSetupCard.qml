import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The next scan: its mode, the folders it adds, and the button that starts it.
Item {
    id: card

    required property HomePresenter home
    required property DashboardPresenter presenter

    implicitHeight: column.implicitHeight + 32

    Glass { anchors.fill: parent; radius: 14; level: 2 }

    component Caption: KText {
        size: 11
        weight: Font.DemiBold
        color: Theme.palette.ink4
        font.letterSpacing: 0.6
        font.capitalization: Font.AllUppercase
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Symbol { name: "slider.horizontal.3"; size: 14; color: Theme.palette.ink2 }
            KText {
                text: Copy.current.text("다음 스캔", "Next scan")
                size: 13.5
                weight: Font.DemiBold
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
        }

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Caption { text: Copy.current.scanModeLabel(); Layout.fillWidth: true }
            SegmentedPicker {
                options: card.home.scanModeOptions
                currentIndex: card.home.scanModeIndex
                accessibleName: Copy.current.scanModeLabel()
                accessibleDescription: card.home.scanModeHint
                enabled: card.home.scanModeEnabled
                onChosen: index => card.home.chooseScanMode(index)
                Layout.fillWidth: true
            }
            // Made only while the aggressive mode is chosen.
            Loader {
                active: card.home.showsAggressiveCaution
                visible: active
                Layout.fillWidth: true
                sourceComponent: RowLayout {
                    spacing: 6
                    LeadingSymbol {
                        leads: warningText
                        name: "exclamationmark.triangle.fill"
                        size: 11
                        color: Theme.palette.caution
                    }
                    KText {
                        id: warningText
                        text: Copy.current.aggressiveScanWarningBody()
                        size: 11.5
                        color: Theme.palette.caution
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Caption { text: Copy.current.text("사용자 지정 폴더", "Custom Folders"); Layout.fillWidth: true }
                KText {
                    text: card.home.customFolderCount
                    size: 12
                    weight: Font.Medium
                    mono: true
                    color: Theme.palette.ink2
                }
            }
            KText {
                visible: card.home.customFolderCount === 0
                text: Copy.current.text("추가된 폴더가 없습니다.", "No custom folders added.")
                size: 11.5
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
            // Offered once the settings have their page.
            KButton {
                visible: card.presenter.offers("settings")
                text: Copy.current.text("설정에서 관리", "Manage in Settings")
                symbol: "gearshape"
                onClicked: card.home.manageInSettings()
                Layout.fillWidth: true
            }
        }

        KButton {
            primary: true
            text: Copy.current.text("스캔 시작", "Scan now")
            symbol: "arrow.clockwise"
            enabled: card.home.canScanNow
            onClicked: card.home.scanNow()
            Layout.fillWidth: true
        }
    }
}
