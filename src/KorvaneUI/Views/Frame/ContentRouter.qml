import QtQuick
import Korvane.Design
import Korvane.Views

// Chooses what the content column shows: the onboarding, or the page of the selected section.
Item {
    id: router

    required property DashboardPresenter presenter

    Loader {
        anchors.fill: parent
        anchors.margins: 24
        sourceComponent: cleanupPage
    }

    Component {
        id: cleanupPage
        CleanupPage { presenter: router.presenter }
    }
}
