import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The row above the page: the access the scan needs, and a new scan. Absent during the first run.
Item {
    id: toolbar

    required property DashboardPresenter presenter

    visible: presenter.onboardingCompleted
    implicitHeight: visible ? Math.max(44, row.implicitHeight + 20) : 0

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 12

        Item { Layout.fillWidth: true }

        // Each made only while it is offered: the home offers neither.
        Loader {
            active: toolbar.presenter.showsAccessButton
            visible: active
            sourceComponent: KButton {
                text: toolbar.presenter.accessButtonTitle
                symbol: toolbar.presenter.accessButtonSymbol
                onClicked: toolbar.presenter.pressAccessButton()
            }
        }
        Loader {
            active: toolbar.presenter.showsScanButton
            visible: active
            // The tip hangs on a wrapper, since a disabled button sees no pointer: that is when it matters most.
            sourceComponent: Item {
                implicitWidth: scanButton.implicitWidth
                implicitHeight: scanButton.implicitHeight
                HoverHandler { id: scanHover }
                KToolTip { visible: scanHover.hovered; text: toolbar.presenter.scanButtonToolTip }
                KButton {
                    id: scanButton
                    anchors.fill: parent
                    primary: true
                    text: toolbar.presenter.scanButtonTitle
                    symbol: "arrow.clockwise"
                    enabled: toolbar.presenter.scanButtonEnabled
                    Accessible.description: toolbar.presenter.scanButtonToolTip
                    onClicked: toolbar.presenter.pressScanButton()
                }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.palette.line }
}
