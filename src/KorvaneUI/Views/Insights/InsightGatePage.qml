import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// An insight section before its first scan, or while a scan or a move runs.
Item {
    id: gate

    required property DashboardPresenter presenter
    readonly property bool canStart: !gate.presenter.insightsBusy && gate.presenter.canStartInsightScan
    readonly property string symbol: {
        switch (gate.presenter.section) {
        case "heatmap": return "square.grid.3x3.fill";
        case "largeFiles": return "internaldrive.fill";
        case "downloads": return "arrow.down.circle.fill";
        case "duplicates": return "doc.on.doc.fill";
        case "security": return "checkmark.shield.fill";
        default: return "magnifyingglass.circle.fill";
        }
    }

    EmptyStateCard {
        visible: gate.presenter.contentPage === "insightPreScan"
        anchors.fill: parent
        title: gate.canStart ? Copy.current.text("저장 공간 분석", "Storage Insight Scan")
                             : Copy.current.text("홈 폴더 접근 권한 허용", "Grant Home Folder Access")
        message: gate.canStart
                 ? Copy.current.text("다운로드, 문서, 데스크탑, 미디어, 개발자 폴더를 읽기 전용으로 확인해 대용량 파일·중복 파일·설치 파일·스크립트 검토 항목을 찾습니다. macOS가 폴더 접근 권한을 요청할 수 있습니다.",
                                     "Read-only scan of Downloads, Documents, Desktop, media, and developer folders for large files, duplicates, and installer/script review items. macOS may request folder access permissions.")
                 : Copy.current.text("Korvane이 홈 폴더에 접근할 수 있어야 저장 공간 분석을 시작할 수 있습니다. 접근을 허용하면 분석이 자동으로 시작됩니다.",
                                     "Korvane needs access to your home folder before insights can run. Grant home folder access and the scan will start automatically.")
        symbol: gate.canStart ? gate.symbol : "lock.fill"
        role: gate.canStart ? "depth" : "caution"
        actionTitle: gate.canStart ? Copy.current.text("저장 공간 분석 시작", "Start Insight Scan") : ""
        onAction: gate.presenter.startInsightsScan()
    }

    Item {
        visible: gate.presenter.contentPage === "insightProgress"
        anchors.fill: parent

        Glass {
            anchors.fill: progress
            anchors.margins: -28
            radius: 16
            level: 1
        }
        ColumnLayout {
            id: progress
            anchors.centerIn: parent
            width: Math.min(implicitWidth, gate.width - 56)
            spacing: 16

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                Accessible.name: progressTitle.text
                // Hidden before the scan, so not read out then.
                Accessible.ignored: !parent.visible
            }
            KText {
                id: progressTitle
                text: gate.presenter.insightsCleaning ? Copy.current.text("선택 항목을 휴지통으로 이동하는 중…", "Moving selected items to Trash…")
                                                      : Copy.current.text("저장 공간 분석 중…", "Scanning storage insights…")
                size: 13.5
                weight: Font.Medium
                color: Theme.palette.ink3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Layout.maximumWidth: 420
            }
            KButton {
                Layout.alignment: Qt.AlignHCenter
                text: Copy.current.cancelOperationTitle()
                onClicked: gate.presenter.cancelInsightScan()
            }
        }
    }
}
