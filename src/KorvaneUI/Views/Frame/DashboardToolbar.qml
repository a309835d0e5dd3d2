import QtQuick
import Korvane.Design
import Korvane.Views

// The row above the page: the access the scan needs, and a new scan. Absent during the first run. Its buttons
// are read from their file when a page offers them: the home offers neither.
Item {
    id: toolbar

    required property DashboardPresenter presenter

    visible: presenter.onboardingCompleted
    // One height on every page, with its buttons or without: a button is 42 high.
    implicitHeight: visible ? 42 + 20 : 0

    Loader {
        id: buttons
        // Never switched off: a loader that is switched on again while it still makes its item in the
        // background keeps both, and the buttons would stand twice. Each button is made only while offered.
        asynchronous: true
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        Component.onCompleted: setSource(Qt.resolvedUrl("DashboardToolbarButtons.qml"),
                                         { presenter: toolbar.presenter })
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.palette.line }
}
