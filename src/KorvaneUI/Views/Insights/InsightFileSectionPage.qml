import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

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
    // A duplicate group's card is read whole. Beside the panel, on a page shorter than 560 points at the
    // text's scale, the cards' column is too narrow and too short for that: the groups then take the page's
    // whole width and height, and the panel comes under them, a scroll away. From the page's size and the
    // text's scale, never from the cards made, nor from a font's line height, which differs by script.
    readonly property bool stacks: insightPresenter.section === "duplicates"
                                   && height < 560 * Theme.textScaleFactor
    readonly property bool besides: wide && !stacks
    readonly property real outcomeSpace: outcome.visible ? outcome.height + 14 : 0

    InsightSectionPresenter {
        id: insightPresenter
        dashboard: page.presenter
        section: page.presenter.section
    }

    // Scrolls only where the groups take the page's height.
    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.stacks ? actions.y + actions.height : height
        interactive: page.stacks
        clip: page.stacks
        boundsBehavior: Flickable.StopAtBounds
        onContentHeightChanged: if (!page.stacks) contentY = 0
        T.ScrollBar.vertical: KScrollBar { visible: page.stacks && size < 1 }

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

        Loader {
            id: review
            x: 0
            y: page.outcomeSpace
            width: page.besides ? page.width - page.panelWidth - 18 : page.width
            height: page.stacks ? page.height
                    : page.wide ? page.height - page.outcomeSpace
                    : Math.max(320, page.height - page.outcomeSpace - actions.height - 14)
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
            x: page.besides ? page.width - width : 0
            y: page.besides ? page.outcomeSpace : page.outcomeSpace + review.height + 14
            width: page.besides ? page.panelWidth : page.width
            height: page.besides ? page.height - page.outcomeSpace
                    : page.stacks ? implicitHeight : Math.min(implicitHeight, page.height * 0.5)
        }
    }
}
