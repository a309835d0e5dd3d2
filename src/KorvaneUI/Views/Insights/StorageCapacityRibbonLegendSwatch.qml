import QtQuick
import Korvane.Design
import Korvane.Views

// The colour of one part of the capacity ribbon, beside its name in the legend.
CapacityRibbonSwatchPainter {
    required kind
    property real side: 10

    implicitWidth: side
    implicitHeight: side
    dark: Theme.dark
    Accessible.ignored: true
}
