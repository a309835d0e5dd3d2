import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The home: where the storage stands, what was done lately, the safety rules and the next scan. Two columns
// from 900 points on, else one.
Flickable {
    id: page

    required property DashboardPresenter presenter
    readonly property HomePresenter home: homePresenter
    readonly property bool wide: width >= 900

    HomePresenter {
        id: homePresenter
        dashboard: page.presenter
    }

    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight + 12
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

    ColumnLayout {
        id: content
        // Clear of the scroll bar, there or not, and centred in what it leaves: a width that followed whether the
        // page scrolls would change the height that decides it.
        readonly property real gutter: 16
        width: Math.min(page.width - gutter, 1200)
        x: (page.width - gutter - width) / 2
        spacing: 20

        HomeHeroHeader { id: hero; home: homePresenter; Layout.fillWidth: true }

        GridLayout {
            columns: page.wide ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 16
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                HomeStorageCard { home: homePresenter; Layout.fillWidth: true }
                HomeRecentActivityCard {
                    home: homePresenter
                    presenter: page.presenter
                    Layout.fillWidth: true
                }
            }
            Item {
                id: side
                // The next scan is the page's way on: where a short window would leave its button below the
                // fold under the safety checks, it comes first. Placed by bindings, since neither card's height
                // follows the order.
                readonly property bool setupFirst: page.wide &&
                    hero.height + content.spacing + safety.height + spacing + setup.height > page.height
                readonly property real spacing: 16
                implicitHeight: safety.height + spacing + setup.height
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: !page.wide
                Layout.preferredWidth: page.wide ? Math.max(340, Math.min(372, 360)) : -1
                SafetyChecksCard {
                    id: safety
                    checks: homePresenter.safetyChecks
                    badgeOpacity: homePresenter.safetyBadgeOpacity
                    width: side.width
                    y: side.setupFirst ? setup.height + side.spacing : 0
                }
                HomeScanSetupCard {
                    id: setup
                    home: homePresenter
                    presenter: page.presenter
                    width: side.width
                    y: side.setupFirst ? 0 : safety.height + side.spacing
                }
            }
        }
    }
}
