import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The narrow column of section buttons at the window's leading edge.
Rectangle {
    id: rail

    required property DashboardPresenter presenter

    color: Qt.rgba(Theme.palette.sidebar.r, Theme.palette.sidebar.g, Theme.palette.sidebar.b, 0.72)
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.palette.line }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 10

        BrandMark { Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8 }

        Repeater {
            model: rail.presenter.railSections
            delegate: IconButton {
                required property var modelData
                Layout.alignment: Qt.AlignHCenter
                side: 42
                symbol: modelData.symbol
                symbolSize: 17
                accessibleName: modelData.title
                selected: rail.presenter.section === modelData.id
                onClicked: rail.presenter.select(modelData.id)
            }
        }

        Item { Layout.fillHeight: true }
    }
}
