import QtQuick
import Korvane.Design
import Korvane.Views

// The home storage card's capacity bar: used, reviewable (hatched), purgeable and free, left to right.
CapacityRibbonPainter {
    required property string accessibilitySummary

    implicitHeight: 10
    dark: Theme.dark
    Accessible.role: Accessible.Graphic
    Accessible.name: accessibilitySummary
}
