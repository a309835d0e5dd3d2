import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The page's title and the actions that every page shares.
Item {
    id: toolbar

    required property DashboardPresenter presenter

    implicitHeight: 72

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 12

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            KText {
                text: toolbar.presenter.onboardingCompleted ? toolbar.presenter.sectionTitle
                                                            : Copy.current.appName()
                size: 22
                weight: Font.Bold
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            KText {
                text: Copy.current.cleanupTagline()
                size: 12.5
                color: Theme.palette.ink3
                Layout.fillWidth: true
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.palette.lineSoft }
}
