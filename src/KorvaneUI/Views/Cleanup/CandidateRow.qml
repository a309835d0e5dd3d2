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

    implicitHeight: column.implicitHeight

    CardSurface {
        anchors.fill: parent
        radius: 14
        fillLevel: row.model.selected ? 3 : 2
        selected: row.model.selected
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        RowLayout {
            spacing: 0
            Layout.fillWidth: true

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

                    RowSelectionIndicator { isSelected: row.model.selected }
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
                            KText {
                                text: row.model.name
                                size: 13
                                weight: Font.DemiBold
                                maximumLineCount: 1
                                // The name keeps its words; the category, wanting none, has what is left.
                                Layout.maximumWidth: implicitWidth
                                Layout.minimumWidth: Math.min(implicitWidth, 60)
                            }
                            CapsuleLabel {
                                visible: row.model.showsBadge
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
                            KText {
                                text: row.model.categoryName
                                size: 11
                                weight: Font.Medium
                                color: Theme.palette.ink4
                                maximumLineCount: 1
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                Accessible.ignored: true
                            }
                        }
                        KText {
                            text: row.model.parentPath
                            size: 11
                            mono: true
                            color: Theme.palette.ink3
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            Layout.fillWidth: true
                            Accessible.ignored: true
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
                side: 30
                symbolSize: 14
                Layout.rightMargin: 4
                onClicked: row.revealed()
            }
            IconButton {
                id: snooze
                symbol: "clock.badge"
                accessibleName: row.model.ignoreTitle
                side: 30
                symbolSize: 14
                Layout.rightMargin: 12
                onClicked: menu.open()

                ChoiceMenu {
                    id: menu
                    y: snooze.height + 4
                    x: snooze.width - width
                    choices: row.model.ignoreChoices
                    onChosen: duration => row.ignored(duration)
                }
            }
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.leftMargin: 72
            Layout.rightMargin: 14
            Layout.bottomMargin: 12

            T.AbstractButton {
                id: detailsToggle
                implicitWidth: toggleRow.implicitWidth
                implicitHeight: toggleRow.implicitHeight + 4
                focusPolicy: Qt.StrongFocus
                onClicked: row.detailsToggled()
                Accessible.role: Accessible.Button
                Accessible.name: row.model.detailsTitle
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
                active: row.model.expanded
                visible: active
                Layout.fillWidth: true
                sourceComponent: CandidateRowDetails { model: row.model }
            }
        }
    }
}
