import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The narrow column of section buttons at the window's leading edge. It offers only the pages that exist.
Item {
    id: rail

    required property DashboardPresenter presenter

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
            spacing: upper.height < 52 * rail.presenter.railSections.length + 60 ? 2 : 8

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                Layout.bottomMargin: 6
                implicitWidth: 28
                implicitHeight: 28
                BrandMark { anchors.centerIn: parent; scale: 28 / 42 }
            }
            Repeater {
                model: rail.presenter.railSections.filter(entry => !entry.bottom)
                delegate: RailButton {
                    required property var modelData
                    Layout.alignment: Qt.AlignHCenter
                    symbol: modelData.symbol
                    title: modelData.title
                    selected: rail.presenter.section === modelData.id
                    onClicked: rail.presenter.select(modelData.id)
                    // A button reached by Tab scrolls into view.
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            return;
                        if (y < upper.contentY)
                            upper.contentY = y;
                        else if (y + height > upper.contentY + upper.height)
                            upper.contentY = y + height - upper.height;
                    }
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
            side: 40
            symbol: "arrow.down.circle"
            accessibleName: Copy.current.text("업데이트 확인", "Check for Updates")
            onClicked: updates.checkForUpdates()
        }
        Repeater {
            model: rail.presenter.railSections.filter(entry => entry.bottom)
            delegate: RailButton {
                required property var modelData
                Layout.alignment: Qt.AlignHCenter
                symbol: modelData.symbol
                title: modelData.title
                selected: rail.presenter.section === modelData.id
                onClicked: rail.presenter.select(modelData.id)
            }
        }
    }
}
