import QtQuick
import Korvane.Design
import Korvane.Views

// The one dashboard window: the rail and the content column over the ambient ground, and the dialogs.
Window {
    id: window

    required property DashboardPresenter presenter

    width: 1240
    height: 820
    minimumWidth: 1024
    minimumHeight: 700
    title: Copy.current.appName()
    color: Theme.palette.background

    AmbientGround {
        anchors.fill: parent
        dark: Theme.dark
        reduceTransparency: Theme.reduceTransparency
    }

    // Sized by the window's own size rather than its content item's, which has none until the window is
    // shown: so the pages are laid out at once at the size they are seen at.
    Row {
        width: window.width
        height: window.height
        // The page keys that the focused control leaves scroll the page.
        Keys.onPressed: event => { event.accepted = pageKeys.handle(event); }

        IconRail {
            id: rail
            width: 66
            height: parent.height
            presenter: window.presenter
            // Until the first run is through, nothing but the onboarding can be reached.
            enabled: window.presenter.onboardingCompleted
            opacity: enabled ? 1 : 0.42
            Accessible.ignored: !enabled
            onKeepsFocus: control => router.keepFocusOn(control)
        }

        Column {
            width: parent.width - rail.width
            height: parent.height

            DashboardToolbar {
                id: toolbar
                width: parent.width
                presenter: window.presenter
            }
            ContentRouter {
                id: router
                width: parent.width
                height: parent.height - toolbar.height
                presenter: window.presenter
            }
        }
    }

    FocusInView {}
    PageKeys {
        id: pageKeys
        area: router
    }

    // Read after the first frame: no dialog can be asked for before the page is there.
    Loader {
        anchors.fill: parent
        asynchronous: true
        Component.onCompleted: setSource(Qt.resolvedUrl("DashboardDialogs.qml"), { presenter: window.presenter })
        onLoaded: item.showPending()
    }

    // What the screen reader is told; it is never seen. Not a text item, which would read a font for the
    // first frame, where nothing else has text.
    Item {
        readonly property string text: window.presenter.announcement
        width: 1
        height: 1
        opacity: 0
        Accessible.role: Accessible.AlertMessage
        Accessible.ignored: text === ""
        Accessible.name: text
    }
}
