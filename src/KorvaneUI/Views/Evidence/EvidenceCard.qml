import QtQuick
import QtQuick.Layouts
import Korvane.Design

// A review card on glass: its children stacked 14 points apart.
Item {
    id: card

    property real radius: 28
    property real padding: 18
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * padding

    Glass { anchors.fill: parent; radius: card.radius; level: 1 }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 14
    }
}
