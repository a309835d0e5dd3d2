import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// What the last insight scan held back or skipped, access guidance when the skips look like access problems,
// and the last insight cleanup with its report; the page shows the current notice or error over it. Each only
// when it has something.
ColumnLayout {
    id: cards

    required property InsightSectionPresenter section

    spacing: 14

    PanelCard {
        visible: cards.section.skippedCount > 0
        title: Copy.current.text("보류되거나 건너뛴 항목", "Held Back or Skipped Items")
        symbol: "clock.badge.exclamationmark"
        tint: Theme.palette.caution
        Layout.fillWidth: true
        KText {
            text: cards.section.heldBackText
            size: 15
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        SkippedItemsSafetySummaryView { summary: cards.section.skippedSummary; Layout.fillWidth: true }
        SkippedItemsDetailList { detail: cards.section.skippedDetail; Layout.fillWidth: true }
    }

    PanelCard {
        visible: cards.section.permissionSkippedCount > 0
        title: Copy.current.text("접근 권한 안내", "Folder Access Guidance")
        symbol: "lock.fill"
        tint: Theme.palette.caution
        Layout.fillWidth: true
        KText {
            text: cards.section.permissionGuidance
            size: 15
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        AccessGuidanceChecklist {
            steps: cards.section.accessGuidanceSteps
            Layout.fillWidth: true
            onOpenPrivacySettings: cards.section.dashboard.openFullDiskAccessSettings()
            onCopyPaths: paths => cards.section.dashboard.copyPathsToPasteboard(paths)
        }
    }

    LastCleanupResultCard {
        presenter: cards.section.dashboard
        report: cards.section.cleanupReport
        Layout.fillWidth: true
    }
    BeforeAfterReportCard {
        presenter: cards.section.dashboard
        report: cards.section.cleanupReport
        Layout.fillWidth: true
    }
}
