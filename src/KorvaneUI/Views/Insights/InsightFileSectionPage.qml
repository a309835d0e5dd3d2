import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// An insight file section: its list beside the review-and-clean panel, or the panel under the list when the
// page is too narrow for both.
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

    Loader {
        id: review
        x: 0
        y: 0
        width: page.wide ? page.width - page.panelWidth - 18 : page.width
        height: page.wide ? page.height : Math.max(320, page.height - actions.height - 14)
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
        y: page.wide ? 0 : review.height + 14
        width: page.wide ? page.panelWidth : page.width
        height: page.wide ? page.height : Math.min(implicitHeight, page.height * 0.5)
    }
}
