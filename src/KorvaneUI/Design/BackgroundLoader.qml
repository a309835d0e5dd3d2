import QtQuick

// Makes its item in the background and, once begun, finishes it before letting it go. Qt cannot take back
// every control half made: a half-made combo box can hang in its destruction, a half-made tool tip leaves
// the engine counting a creation that never ends, and a loader switched on again before its item is whole
// can keep two of them.
Loader {
    id: loader

    /// Whether the item is wanted; the loader stays on, unseen, until what it began is whole.
    property bool wanted: true

    // Set here, not bound: a loader that is switched on says at once that it is loading.
    function follow() {
        if (wanted)
            active = true;
        else if (status !== Loader.Loading)
            active = false;
    }

    asynchronous: true
    active: false
    visible: wanted
    onWantedChanged: follow()
    // Later: the item is still being handed out while its loader tells that it is whole.
    onStatusChanged: if (status !== Loader.Loading) Qt.callLater(loader.follow)
    Component.onCompleted: follow()
}
