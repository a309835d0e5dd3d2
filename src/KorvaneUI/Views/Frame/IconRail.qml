import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The narrow column of section buttons at the window's leading edge. It offers only the pages that exist.
Item {
    id: rail

    required property DashboardPresenter presenter
    readonly property var mainSections: presenter.railSections.filter(entry => !entry.bottom && !entry.overflow)
    readonly property var overflowSections: presenter.railSections.filter(entry => entry.overflow)

    Accessible.role: Accessible.Pane
    Accessible.name: Copy.current.text("탐색", "Navigation")

    Glass { anchors.fill: parent; radius: 0; level: 2 }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.palette.line }

    Flickable {
        id: upper
        anchors.top: parent.top
        anchors.bottom: lower.top
        width: parent.width
        contentHeight: upperColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { }

        ColumnLayout {
            id: upperColumn
            width: parent.width
            // Closer together on a short window, so that every section stays in view where it can.
            spacing: upper.height < 52 * (rail.mainSections.length + 1) + 60 ? 2 : 8

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                Layout.bottomMargin: 6
                implicitWidth: 28
                implicitHeight: 28
                BrandMark { anchors.centerIn: parent; scale: 28 / 42 }
            }
            // A positioner holds the section buttons: the filter makes a new list whenever the sections change,
            // and a layout can still be arranging a button that the repeater has just destroyed.
            Column {
                id: mainButtons
                spacing: upperColumn.spacing
                visible: mainRepeater.count > 0
                Layout.alignment: Qt.AlignHCenter
                Repeater {
                    id: mainRepeater
                    model: rail.mainSections
                    delegate: RailButton {
                        required property var modelData
                        symbol: modelData.symbol
                        title: modelData.title
                        selected: rail.presenter.section === modelData.id
                        onClicked: rail.presenter.select(modelData.id)
                        // A button reached by Tab scrolls into view.
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                return;
                            const top = mainButtons.y + y;
                            if (top < upper.contentY)
                                upper.contentY = top;
                            else if (top + height > upper.contentY + upper.height)
                                upper.contentY = top + height - upper.height;
                        }
                    }
                }
            }
            // The remaining analysis pages. Neither the button nor its entries show which page is chosen.
            RailButton {
                id: more
                Layout.alignment: Qt.AlignHCenter
                symbol: "ellipsis"
                title: rail.presenter.railOverflowTitle
                onClicked: overflowMenu.open()

                Rectangle {
                    visible: rail.presenter.securityBadgeCount > 0
                    x: parent.width - width + 2
                    y: -2
                    width: Math.max(height, badgeText.implicitWidth + 6)
                    height: badgeText.implicitHeight + 6
                    radius: height / 2
                    color: Theme.palette.tiles.caution
                    KText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: rail.presenter.securityBadgeCount
                        size: 9
                        weight: Font.DemiBold
                        mono: true
                        color: Theme.palette.tiles.cautionInk
                        Accessible.ignored: true
                    }
                }

                ChoiceMenu {
                    id: overflowMenu
                    x: more.width + 6
                    y: 0
                    choices: rail.overflowSections
                    onChosen: section => rail.presenter.select(section)
                }
                // A button reached by Tab scrolls into view.
                onActiveFocusChanged: {
                    if (activeFocus && y + height > upper.contentY + upper.height)
                        upper.contentY = y + height - upper.height;
                }
            }
            Item { implicitHeight: 8 }
        }
    }

    ColumnLayout {
        id: lower
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        SafetyModeMark { Layout.alignment: Qt.AlignHCenter }
        IconButton {
            readonly property var updates: rail.presenter.updateAction
            visible: updates !== null && updates.available
            Layout.alignment: Qt.AlignHCenter
            side: 44
            symbol: "arrow.triangle.2.circlepath"
            symbolSize: 14
            tint: Theme.palette.accent
            accessibleName: Copy.current.text("업데이트 확인", "Check for Updates")
            toolTip: Copy.current.text("업데이트 확인…", "Check for Updates…")
            onClicked: updates.checkForUpdates()
        }
        // A positioner, for the same reason as above.
        Column {
            spacing: lower.spacing
            visible: bottomRepeater.count > 0
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                id: bottomRepeater
                model: rail.presenter.railSections.filter(entry => entry.bottom)
                delegate: RailButton {
                    required property var modelData
                    symbol: modelData.symbol
                    title: modelData.title
                    selected: rail.presenter.section === modelData.id
                    onClicked: rail.presenter.select(modelData.id)
                }
            }
        }
    }
}
