import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// Everything that explains what the current scan found and why, on one scrolling page. The home shows only
// the next steps; this is where the evidence is read.
Flickable {
    id: page

    required property DashboardPresenter presenter
    readonly property EvidencePresenter evidence: evidencePresenter

    EvidencePresenter {
        id: evidencePresenter
        dashboard: page.presenter
    }

    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight + 12
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

    ColumnLayout {
        id: content
        // Clear of the scroll bar, there or not: a width that followed whether the page scrolls would change the
        // height that decides it.
        width: Math.min(page.width - 14, 1200)
        x: (page.width - width) / 2
        spacing: 14

        EvidenceCard {
            radius: 18
            Layout.fillWidth: true
            ReviewCardHeader {
                title: Copy.current.text("검토 자료", "Review & Evidence")
                subtitle: Copy.current.text("정기 검토, 저장 공간 변화 기록, 프로젝트 빌드/캐시 안내는 이 화면에서 자세히 확인할 수 있습니다. 홈에서는 다음에 할 작업만 요약해 보여줍니다.", "Recurring review, storage evidence, and project build/cache guidance now live together. Home shows only the next useful actions.")
                pillText: Copy.current.text("핵심 요약", "Summary first")
                Layout.fillWidth: true
            }
        }
        VerdictEvidenceCard {
            evidence: evidencePresenter
            Layout.fillWidth: true
        }
        StorageFlameGraphCard { evidence: evidencePresenter; Layout.fillWidth: true }
        StorageEvidenceTimelineCard { evidence: evidencePresenter; Layout.fillWidth: true }
        RecurringSafetyReviewCard { presenter: page.presenter; Layout.fillWidth: true }
        ProjectBuildReviewCard {
            evidence: evidencePresenter
            presenter: page.presenter
            Layout.fillWidth: true
        }
        CategoriesAccessExportCard { evidence: evidencePresenter; Layout.fillWidth: true }
    }
}
