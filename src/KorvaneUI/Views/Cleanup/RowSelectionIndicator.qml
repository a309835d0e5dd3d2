import QtQuick
import Korvane.Design

// The tick of a selectable row. The row itself tells screen readers whether it is selected.
Rectangle {
    property bool isSelected: false
    property bool isEnabled: true

    implicitWidth: 14
    implicitHeight: 14
    radius: 4
    color: isSelected ? Theme.palette.accent : "transparent"
    border.width: isSelected ? 0 : 1.5
    // Ink, so that an empty box stands out from either scheme's card.
    border.color: Theme.palette.ink4
    opacity: isEnabled ? 1 : 0.45
    Accessible.ignored: true

    Symbol {
        anchors.centerIn: parent
        visible: parent.isSelected
        name: "checkmark"
        size: 10
        color: Theme.palette.accentForeground
    }
}
