import QtQuick
import Korvane.Design
import QtQuick.Templates as T

// The rail's scroll bar, for a window too short for every section.
KScrollBar {
    property Flickable flickable

    onFlickableChanged: if (flickable) flickable.T.ScrollBar.vertical = this
}
