import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// An insight file section: the outcome of its last scan or move over both, then its list beside the
// review-and-clean panel, or the panel under the list when the page is too narrow for both. The outcome
// stands where the user looks once a move ends, whatever the panel was scrolled to.
Item {
    id: page

    required property DashboardPresenter presenter
    readonly property InsightSectionPresenter insight: insightPresenter
    // The list keeps 420 points, the panel 300 of 260 to 360.
    readonly property bool wide: width >= 420 + 18 + 300
    // Larger text needs a wider panel, or its long words no longer fit a line.
    readonly property real panelWidth: Math.max(260, Math.min(360, 300 * Math.max(1, Theme.textScaleFactor / 1.16),
                                                              width - 18 - 420))

    InsightSectionPresenter {
        id: insightPresenter
        dashboard: page.presenter
        section: page.presenter.section
    }

    PanelCard {
        id: outcome
        x: 0
        y: 0
        width: page.width
        height: implicitHeight
        visible: insightPresenter.messageKind !== ""
        title: insightPresenter.messageKind === "notice" ? Copy.current.text("분석 상태", "Analysis Status")
                                                         : Copy.current.text("정리 확인 필요", "Cleanup Needs Review")
        symbol: insightPresenter.messageKind === "notice" ? "info.circle.fill" : "exclamationmark.triangle.fill"
        tint: insightPresenter.messageKind === "notice" ? Theme.palette.accent : Theme.palette.review
        KText {
            visible: text !== ""
            text: insightPresenter.messageCaption
            size: 15
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        KText {
            text: insightPresenter.messageText
            size: 15
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
    readonly property real outcomeSpace: outcome.visible ? outcome.height + 14 : 0

    Loader {
        id: review
        x: 0
        y: page.outcomeSpace
        width: page.wide ? page.width - page.panelWidth - 18 : page.width
        height: page.wide ? page.height - page.outcomeSpace : Math.max(320, page.height - page.outcomeSpace - actions.height - 14)
        sourceComponent: insightPresenter.section === "duplicates" ? duplicatesPanel : filesPanel
    }
    Component {
        id: filesPanel
        InsightFileListPanel { section: insightPresenter }
    }
    Component {
        id: duplicatesPanel
        DuplicateCandidatesPanel { section: insightPresenter }
    }

    InsightActionPanel {
        id: actions
        section: insightPresenter
        x: page.wide ? page.width - width : 0
        y: page.wide ? page.outcomeSpace : page.outcomeSpace + review.height + 14
        width: page.wide ? page.panelWidth : page.width
        height: page.wide ? page.height - page.outcomeSpace : Math.min(implicitHeight, page.height * 0.5)
    }
}
