import QtQuick
import Korvane.Design
import Korvane.Views

// The toolbar's buttons, each made only while it is offered.
Row {
    id: buttons

    required property DashboardPresenter presenter

    spacing: 12

    Loader {
        active: buttons.presenter.showsAccessButton
        visible: active
        sourceComponent: KButton {
            singleLine: true
            text: buttons.presenter.accessButtonTitle
            symbol: buttons.presenter.accessButtonSymbol
            onClicked: buttons.presenter.pressAccessButton()
        }
    }
    Loader {
        active: buttons.presenter.showsScanButton
        visible: active
        // The tip hangs on a wrapper, since a disabled button sees no pointer: that is when it matters most.
        sourceComponent: Item {
            implicitWidth: scanButton.implicitWidth
            implicitHeight: scanButton.implicitHeight
            HoverHandler { id: scanHover }
            HoverToolTip { shown: scanHover.hovered; text: buttons.presenter.scanButtonToolTip }
            KButton {
                id: scanButton
                anchors.fill: parent
                primary: true
                singleLine: true
                text: buttons.presenter.scanButtonTitle
                symbol: "arrow.clockwise"
                enabled: buttons.presenter.scanButtonEnabled
                Accessible.description: buttons.presenter.scanButtonToolTip
                onClicked: buttons.presenter.pressScanButton()
            }
        }
    }
}
