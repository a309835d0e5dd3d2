import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// A finished scan with nothing to clean: either the locations were empty, or every item was skipped for
// want of access. Each offers its next steps; one that leads to a page the program lacks is left out.
Item {
    id: state

    required property DashboardPresenter presenter
    readonly property bool allSkipped: presenter.contentPage === "allSkipped"

    readonly property string symbol: allSkipped ? "exclamationmark.triangle.fill" : "checkmark.seal"
    readonly property string role: allSkipped ? "caution" : "accent"
    readonly property bool offersFirstStep: presenter.offers(allSkipped ? "reviewEvidence" : "settings")
    readonly property bool sharesRow: allSkipped && offersFirstStep

    implicitHeight: column.implicitHeight + 64

    Glass { anchors.fill: parent; radius: 14; level: 1 }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 460)
        spacing: 16

        SymbolTile {
            Layout.alignment: Qt.AlignHCenter
            round: true
            symbol: state.symbol
            color: Theme.tileFill(state.role)
            ink: Theme.tileInk(state.role)
        }
        ColumnLayout {
            spacing: 7
            Layout.fillWidth: true
            FittingText {
                text: state.allSkipped ? Copy.current.accessSkippedCount(state.presenter.permissionSkippedCount)
                                       : Copy.current.text("정리할 항목 없음", "No cleanup candidates")
                size: 22
                weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: state.allSkipped
                      ? Copy.current.text("건너뛴 경로와 이유는 검토 자료에서 확인할 수 있습니다. 시스템 설정에서 필요한 권한을 직접 조정한 뒤 다시 스캔하세요.", "Review the skipped paths and reasons in Review & Evidence. Adjust the needed access yourself in System Settings, then scan again.")
                      : Copy.current.text("안전한 기본 위치가 비어 있거나 최근 수정된 항목은 건너뛰었습니다.", "The safe default locations are empty or recently modified items were skipped.")
                size: 13
                color: Theme.palette.ink3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: 10
            Layout.alignment: Qt.AlignHCenter
            // Shared equally in the row's width when both lead somewhere; else each as wide as its label.
            Layout.fillWidth: false
            Layout.preferredWidth: state.sharesRow ? Math.min(420, column.width) : -1
            Layout.maximumWidth: column.width

            KButton {
                visible: state.offersFirstStep
                text: state.allSkipped ? Copy.current.text("건너뛴 항목 검토", "Review Skipped Items")
                                       : Copy.current.text("범위 조정", "Adjust Scope")
                symbol: state.allSkipped ? "doc.text.magnifyingglass" : ""
                Layout.fillWidth: state.sharesRow
                onClicked: state.presenter.select(state.allSkipped ? "reviewEvidence" : "settings")
            }
            KButton {
                primary: true
                text: state.allSkipped ? Copy.current.text("다시 스캔", "Scan Again")
                                       : Copy.current.text("폴더 추가", "Add Folder")
                symbol: state.allSkipped ? "arrow.clockwise" : ""
                enabled: state.allSkipped || state.presenter.canAddFolders
                Layout.fillWidth: state.sharesRow
                onClicked: state.allSkipped ? state.presenter.startCleanupScan() : state.presenter.addCustomScanFolders()
            }
        }
    }
}
