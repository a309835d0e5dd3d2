import QtQuick
import QtQuick.Layouts

// As many columns of at least `minimumColumnWidth` as the width allows, down to one.
GridLayout {
    property real minimumColumnWidth: 240
    columnSpacing: 14
    rowSpacing: 14
    columns: Math.max(1, Math.floor((width + columnSpacing) / (minimumColumnWidth + columnSpacing)))
}
