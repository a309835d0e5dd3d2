import QtQuick
import Korvane.Design
import Korvane.Views

// Loads a page of another area by its file name, handing it the dashboard. A page that is not built into the
// program is not tried.
Loader {
    id: loader

    required property DashboardPresenter presenter
    property string file
    readonly property string url: presenter.pageSource(file)

    onUrlChanged: reload()
    Component.onCompleted: reload()

    function reload() {
        if (url === "")
            source = "";
        else
            setSource(url, { dashboard: presenter });
    }
}
