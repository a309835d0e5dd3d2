import QtQuick
import Korvane.Design

// A tip that is read from its file and made only while its owner is pointed at: most tips are never shown, and
// the ones in the window's first frame would otherwise bring the control templates with them.
Loader {
    id: loader

    property bool shown: false
    property string text
    readonly property Item owner: parent

    active: shown
    source: active ? Qt.resolvedUrl("KToolTip.qml") : ""
    onLoaded: {
        item.parent = loader.owner;
        item.text = Qt.binding(() => loader.text);
        item.visible = Qt.binding(() => loader.shown);
    }
}
