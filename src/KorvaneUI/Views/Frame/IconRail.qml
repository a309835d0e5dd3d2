import QtQuick
import Korvane.Design
import Korvane.Views

// The narrow column of section buttons at the window's leading edge. It offers only the pages that exist. It is
// in the window's first frame, so it uses plain positioners, and what is rarely seen is read from its file later.
Item {
    id: rail

    required property DashboardPresenter presenter
    // Read once: every look into the presenter's list reads it again.
    readonly property var sections: presenter.railSections
    readonly property var mainSections: sections.filter(entry => !entry.bottom && !entry.overflow)
    readonly property var overflowSections: sections.filter(entry => entry.overflow)
    // A page chosen from More leaves the keyboard on More, which the menu gives it back to.
    signal keepsFocus(Item control)

    Accessible.role: Accessible.Pane
    Accessible.name: Copy.current.text("탐색", "Navigation")

    Glass { anchors.fill: parent; radius: 0; level: 2 }
    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.palette.line }

    Flickable {
        id: upper
        anchors.top: parent.top
        anchors.bottom: lower.top
        width: parent.width
        contentHeight: upperColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: upperColumn
            width: parent.width
            // Closer together on a short window, so that every section stays in view where it can.
            spacing: upper.height < 52 * (rail.mainSections.length + 1) + 60 ? 2 : 8

            Item {
                width: parent.width
                height: 16 + 28 + 6
                BrandMark { y: 16 - 7; anchors.horizontalCenter: parent.horizontalCenter; scale: 28 / 42 }
            }
            // A positioner holds the section buttons: the filter makes a new list whenever the sections change,
            // and a layout can still be arranging a button that the repeater has just destroyed.
            Column {
                id: mainButtons
                spacing: upperColumn.spacing
                visible: mainRepeater.count > 0
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    id: mainRepeater
                    // By count: a change of language retitles the buttons in place, and a reader keeps them.
                    model: rail.mainSections.length
                    delegate: RailButton {
                        required property int index
                        readonly property var entry: rail.mainSections[index] ?? ({})
                        symbol: entry.symbol ?? ""
                        title: entry.title ?? ""
                        selected: rail.presenter.section === entry.id
                        onClicked: rail.presenter.select(entry.id)
                    }
                }
            }
            // The remaining analysis pages. Neither the button nor its entries show which page is chosen, so the
            // choice is announced, and the keyboard goes back to the button that opened the menu.
            RailButton {
                id: more
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "ellipsis"
                title: rail.presenter.railOverflowTitle
                popupOpen: overflowMenu.item ? overflowMenu.item.opened : false
                onClicked: {
                    overflowMenu.active = true;
                    overflowMenu.item.open();
                }

                // Made only while there is a count: an empty text would still read its font.
                Loader {
                    active: rail.presenter.securityBadgeCount > 0
                    x: parent.width - width + 2
                    y: -2
                    sourceComponent: Rectangle {
                        width: Math.max(height, badgeText.implicitWidth + 6)
                        height: badgeText.implicitHeight + 6
                        radius: height / 2
                        color: Theme.palette.tiles.caution
                        KText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: rail.presenter.securityBadgeCount
                            size: 9
                            weight: Font.DemiBold
                            mono: true
                            color: Theme.palette.tiles.cautionInk
                            Accessible.ignored: true
                        }
                    }
                }

                Loader {
                    id: overflowMenu
                    active: false
                    source: active ? Qt.resolvedUrl("ChoiceMenu.qml") : ""
                    onLoaded: {
                        item.x = more.width + 6;
                        item.opener = more;
                        item.choices = Qt.binding(() => rail.overflowSections);
                        item.accessibleName = Qt.binding(() => more.title);
                        item.chosen.connect(section => {
                            rail.keepsFocus(more);
                            rail.presenter.chooseOverflowSection(section);
                        });
                    }
                }
            }
            Item { width: 1; height: 8 }
        }
    }
    // Only a window too short for every section scrolls the rail.
    BackgroundLoader {
        wanted: upper.height > 0 && upper.contentHeight > upper.height
        anchors.right: upper.right
        y: upper.y
        height: upper.height
        source: Qt.resolvedUrl("RailScrollBar.qml")
        onLoaded: item.flickable = upper
    }

    Column {
        id: lower
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        SafetyModeMark { anchors.horizontalCenter: parent.horizontalCenter }
        // Where updates can be looked for. It comes a frame after the rest: it is a control template.
        BackgroundLoader {
            readonly property var updates: rail.presenter.updateAction
            wanted: updates !== null && updates.available
            anchors.horizontalCenter: parent.horizontalCenter
            source: Qt.resolvedUrl("RailUpdateButton.qml")
            onLoaded: item.updates = Qt.binding(() => updates)
        }
        Column {
            spacing: lower.spacing
            visible: bottomRepeater.count > 0
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                id: bottomRepeater
                readonly property var entries: rail.sections.filter(entry => entry.bottom)
                model: entries.length
                delegate: RailButton {
                    required property int index
                    readonly property var entry: bottomRepeater.entries[index] ?? ({})
                    symbol: entry.symbol ?? ""
                    title: entry.title ?? ""
                    selected: rail.presenter.section === entry.id
                    onClicked: rail.presenter.select(entry.id)
                }
            }
        }
    }
}
