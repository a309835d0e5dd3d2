import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The settings: one column of cards, never wider than 760 points, centred in a wide window.
Flickable {
    id: page

    required property DashboardPresenter presenter

    SettingsPresenter {
        id: settingsPresenter
        dashboard: page.presenter
    }

    clip: true
    contentWidth: width
    contentHeight: content.implicitHeight + 40
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

    ColumnLayout {
        id: content
        // Clear of the scroll bar, there or not: a width that followed whether the page scrolls would change the
        // height that decides it.
        width: Math.min(page.width - 14, 760) - 40
        x: (page.width - width) / 2
        y: 20
        spacing: 16

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            KText {
                text: Copy.current.text("설정", "Settings")
                size: 24
                weight: Font.DemiBold
                font.letterSpacing: -0.25
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: Copy.current.text("권한 및 동작 설정", "Permissions and behavior")
                size: 13
                color: Theme.palette.ink3
                Layout.fillWidth: true
            }
        }

        PermissionStatusCard { settings: settingsPresenter; Layout.fillWidth: true }
        CleanupBehaviorCard { settings: settingsPresenter; Layout.fillWidth: true }
        LanguageCard { settings: settingsPresenter; Layout.fillWidth: true }
        AppearanceCard { settings: settingsPresenter; Layout.fillWidth: true }
        TextSizeCard { settings: settingsPresenter; Layout.fillWidth: true }

        DetailDisclosureCard {
            id: details
            title: Copy.current.text("안전·권한·제외 항목", "Safety, Access, and Ignored Items")
            detailsTitle: Copy.current.text("열기", "Open details")
            symbol: "slider.horizontal.3"
            Layout.fillWidth: true
            body: Component {
                ColumnLayout {
                    readonly property Item ignoreList: ignoreList
                    spacing: 12
                    ScanSettingsCard { settings: settingsPresenter; Layout.fillWidth: true }
                    IgnoreListCard { id: ignoreList; settings: settingsPresenter; Layout.fillWidth: true }
                }
            }
        }

        AccessGuidanceCard {
            visible: settingsPresenter.showsAccessGuidance
            settings: settingsPresenter
            Layout.fillWidth: true
        }
    }

    ProtectedPathsSheet { settings: settingsPresenter }

    // Another page asked for the ignore list: open the card that holds it and bring it into view once the
    // layout has placed what it just made there.
    function goToPlace() {
        if (page.presenter.settingsPlace !== "ignoreList")
            return;
        details.expanded = true;
        placing.lastTop = -1;
        placing.restart();
    }
    Timer {
        id: placing
        property real lastTop: -1
        interval: 16
        repeat: true
        onTriggered: {
            const list = details.bodyItem ? details.bodyItem.ignoreList : null;
            if (!list || list.height <= 0)
                return;
            const top = list.mapToItem(content, 0, 0).y + content.y - 20;
            page.contentY = Math.max(0, Math.min(top, page.contentHeight - page.height));
            if (top === lastTop) {
                stop();
                page.presenter.settingsPlaceShown();
            }
            lastTop = top;
        }
    }
    Component.onCompleted: goToPlace()
    Connections {
        target: page.presenter
        function onSettingsPlaceChanged() { page.goToPlace(); }
    }
}
