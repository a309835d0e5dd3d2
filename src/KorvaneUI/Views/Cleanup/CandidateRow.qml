import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// One candidate as a selectable card. Everything it shows arrives worded; it decides only the layout and
// whether its details are open.
Item {
    id: row

    property var model
    signal toggled()
    signal detailsToggled()
    signal revealed()
    signal ignored(string duration)
    // Where the keyboard begins on this row.
    readonly property Item firstControl: main

    // From its parts' own heights at the row's width, in the pass that gives the width: a height read from
    // what a layout arranged comes a pass later, and the list, which places the row by it, with it.
    implicitHeight: topRow.implicitHeight + detailsToggle.implicitHeight
                    + (detailsLoader.item ? 8 + detailsLoader.item.implicitHeight : 0) + 12
    // The two buttons beside the check box, with their margins.
    readonly property real buttonsWidth: 30 + 4 + 30 + 12

    component SafetyPill: CapsuleLabel {
        text: row.model.safetyName
        textSize: 10.5
        weight: Font.DemiBold
        upperCase: true
        horizontalPadding: 7
        verticalPadding: 2
        fill: Theme.tileFill(row.model.safetyRole)
        ink: Theme.tileInk(row.model.safetyRole)
        Accessible.ignored: true
    }

    CardSurface {
        anchors.fill: parent
        radius: 14
        fillLevel: row.model.selected ? 3 : 2
        selected: row.model.selected
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        RowLayout {
            id: topRow
            spacing: 0
            width: row.width

            // A check box to screen readers; the selection itself lives in the model.
            T.CheckBox {
                id: main
                checked: row.model.selected
                nextCheckState: function() { return checkState }
                Layout.fillWidth: true
                implicitHeight: mainRow.implicitHeight + topPadding + bottomPadding
                leftPadding: 12
                rightPadding: 10
                topPadding: 12
                bottomPadding: 12
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                onClicked: row.toggled()
                Accessible.name: row.model.accessibleLabel
                Accessible.description: row.model.accessibleHint
                Accessible.onPressAction: main.clicked()
                Accessible.onToggleAction: main.clicked()
                Keys.onSpacePressed: main.clicked()
                Keys.onReturnPressed: main.clicked()
                background: Item { FocusRing { target: main; radius_: 12 } }

                contentItem: RowLayout {
                    id: mainRow
                    spacing: 14
                    // What the texts may take, from the row's own width and its fixed parts, never from the width
                    // that the layout gives the check box: that comes a pass later, and a row made with another
                    // height than it settles at makes the list make and drop rows for ever. The pill goes under
                    // the name when the name would be shortened beside it.
                    readonly property real textsRoom: row.width - row.buttonsWidth - main.leftPadding - main.rightPadding
                                                      - tick.implicitWidth - 28 - sizeText.implicitWidth
                                                      - sizeText.Layout.leftMargin - 3 * spacing
                    readonly property bool pillBelow: row.model.showsBadge
                                                      && nameWidth.advanceWidth + 8 + pillBeside.implicitWidth > textsRoom

                    RowSelectionIndicator { id: tick; isSelected: row.model.selected }
                    Item {
                        implicitWidth: 28
                        implicitHeight: 28
                        Symbol { anchors.centerIn: parent; name: row.model.categoryIcon; size: 17; color: row.model.categoryColor }
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            // An application id or a hash differs at its end as often as at its start.
                            NameText {
                                id: nameText
                                name: row.model.name
                                size: 13
                                weight: Font.DemiBold
                                maximumLineCount: 1
                                // The name has the room its size, pill and buttons leave, shortened if it
                                // needs more; the category, wanting none, has what is left.
                                Layout.fillWidth: true
                                Layout.preferredWidth: Math.ceil(nameWidth.advanceWidth) + 1
                                Layout.maximumWidth: Math.ceil(nameWidth.advanceWidth) + 1
                                Layout.minimumWidth: 0
                                TextMetrics { id: nameWidth; font: nameText.font; text: nameText.drawn }
                                HoverToolTip { shown: main.hovered && nameText.shortened; text: nameText.drawn }
                            }
                            SafetyPill {
                                id: pillBeside
                                visible: row.model.showsBadge && !mainRow.pillBelow
                            }
                            KText {
                                text: row.model.categoryName
                                size: 11
                                weight: Font.Medium
                                color: Theme.palette.ink4
                                maximumLineCount: 1
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                Layout.minimumWidth: 0
                                // Whole or not at all: a category cut short says little. Hidden by opacity,
                                // so that it keeps its place in the layout and knows when it fits again.
                                opacity: truncated ? 0 : 1
                                Accessible.ignored: true
                            }
                        }
                        // Placed by bindings: a layout told of the pill's showing while the row is made can keep
                        // the path where the pill is.
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: Math.max(pathText.implicitHeight, pillUnder.visible ? pillUnder.implicitHeight : 0)
                            SafetyPill {
                                id: pillUnder
                                visible: mainRow.pillBelow
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            NameText {
                                id: pathText
                                x: pillUnder.visible ? pillUnder.implicitWidth + 8 : 0
                                width: parent.width - x
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.model.parentPath
                                size: 11
                                mono: true
                                color: Theme.palette.ink3
                                maximumLineCount: 1
                                Accessible.ignored: true
                            }
                        }
                        KText {
                            visible: row.model.hasAppContext
                            text: row.model.appContext
                            size: 11.5
                            weight: Font.Medium
                            color: row.model.categoryColor
                            maximumLineCount: 1
                            Layout.fillWidth: true
                            Accessible.ignored: true
                        }
                    }
                    KText {
                        id: sizeText
                        text: row.model.sizeText
                        size: 15
                        weight: Font.Medium
                        mono: true
                        elide: Text.ElideNone
                        Layout.leftMargin: 8
                        Layout.minimumWidth: implicitWidth
                        Accessible.ignored: true
                    }
                }
            }

            IconButton {
                symbol: "folder"
                accessibleName: row.model.revealTitle
                // Two hundred rows have these buttons: the item's name tells them apart.
                accessibleDescription: row.model.name
                side: 30
                symbolSize: 14
                Layout.rightMargin: 4
                onClicked: row.revealed()
            }
            IconButton {
                id: snooze
                symbol: "clock.badge"
                accessibleName: row.model.ignoreTitle
                accessibleDescription: row.model.name
                side: 30
                symbolSize: 14
                Layout.rightMargin: 12
                onClicked: menu.open()
                popupOpen: menu.opened

                ChoiceMenu {
                    id: menu
                    y: snooze.height + 4
                    x: snooze.width - width
                    choices: row.model.ignoreChoices
                    accessibleName: row.model.ignoreTitle
                    accessibleDescription: row.model.name
                    onChosen: duration => row.ignored(duration)
                }
            }
        }

        Column {
            spacing: 8
            x: 72
            width: row.width - 72 - 14

            T.AbstractButton {
                id: detailsToggle
                implicitWidth: toggleRow.implicitWidth
                implicitHeight: toggleRow.implicitHeight + 4
                focusPolicy: Qt.StrongFocus
                onClicked: row.detailsToggled()
                // Told to a screen reader, as the chevron tells the eye.
                readonly property bool expanded: row.model.expanded
                Accessible.role: Accessible.Button
                Accessible.name: row.model.detailsTitle
                Accessible.description: row.model.name
                Accessible.onPressAction: detailsToggle.clicked()
                Keys.onSpacePressed: detailsToggle.clicked()
                Keys.onReturnPressed: detailsToggle.clicked()
                background: Item { FocusRing { target: detailsToggle; radius_: 6 } }
                contentItem: RowLayout {
                    id: toggleRow
                    spacing: 6
                    KText {
                        text: row.model.detailsTitle
                        size: 12
                        weight: Font.DemiBold
                        color: Theme.palette.accent
                        Accessible.ignored: true
                    }
                    Symbol { name: row.model.expanded ? "chevron.up" : "chevron.down"; size: 10; color: Theme.palette.accent }
                }
            }
            Loader {
                id: detailsLoader
                active: row.model.expanded
                visible: active
                width: row.width - 72 - 14
                // The row's width less the margins around the details.
                sourceComponent: CandidateRowDetails { model: row.model; textWidth: row.width - 72 - 14 }
            }
        }
    }
}
