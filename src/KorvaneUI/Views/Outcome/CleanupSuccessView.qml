import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// After everything chosen went to the Trash: how much moved, that nothing is gone yet, and the way back.
Item {
    id: view

    required property DashboardPresenter presenter
    readonly property CleanupSuccessPresenter page: PagePresenters.cleanupSuccess(presenter)

    // Keeps the control that has the keyboard's focus in view.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        let item = view.focusedItem;
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === scroller.contentItem) {
                const top = item.mapToItem(scroller.contentItem, 0, 0).y - 12;
                const bottom = top + item.height + 24;
                if (top < scroller.contentY)
                    scroller.contentY = Math.max(0, top);
                else if (bottom > scroller.contentY + scroller.height)
                    scroller.contentY = Math.min(scroller.contentHeight - scroller.height, bottom - scroller.height);
                return;
            }
        }
    }

    Accessible.role: Accessible.Pane
    Accessible.name: Copy.current.trashMoveCompleteTitle()

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 64)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { policy: T.ScrollBar.AlwaysOn; visible: size < 1 }

        ColumnLayout {
            id: column
            width: Math.min(scroller.width - 64, 640)
            x: (scroller.width - width) / 2
            y: Math.max(32, (scroller.contentHeight - implicitHeight) / 2)
            // Tighter on a short window, so that a failed undo still fits above the fold at 700 points.
            spacing: scroller.height < 660 ? 12 : 18

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 62
                implicitHeight: 62
                radius: 31
                color: Theme.palette.tiles.accent
                Accessible.ignored: true
                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark.circle.fill"
                    size: 30
                    color: Theme.palette.tiles.accentInk
                }
            }

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                KText {
                    text: Copy.current.trashMoveCompleteTitle()
                    size: 26
                    weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                }
                KText {
                    text: view.page.message
                    size: 15
                    color: Theme.palette.ink3
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
            }

            // What the history could not hold, said where the result is.
            Rectangle {
                visible: view.page.problemText !== ""
                Layout.fillWidth: true
                implicitHeight: problem.implicitHeight + 28
                radius: 12
                color: Theme.palette.reviewSoft
                border.width: 1
                border.color: Theme.palette.review
                Accessible.role: Accessible.AlertMessage
                Accessible.name: view.page.problemText

                RowLayout {
                    id: problem
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 8
                    Symbol {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 2
                        name: "exclamationmark.triangle.fill"
                        size: 14
                        color: Theme.palette.review
                    }
                    KText {
                        text: view.page.problemText
                        size: 13
                        weight: Font.DemiBold
                        color: Theme.palette.review
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                }
            }

            // What a restore from here left in the Trash, and why.
            Rectangle {
                visible: view.page.hasRestoreFailure
                Layout.fillWidth: true
                implicitHeight: failure.implicitHeight + 28
                radius: 12
                color: Theme.palette.reviewSoft
                border.width: 1
                border.color: Theme.palette.review
                Accessible.role: Accessible.AlertMessage
                Accessible.name: view.page.restoreFailureMessage

                ColumnLayout {
                    id: failure
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 8
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Symbol {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 2
                            name: "exclamationmark.triangle.fill"
                            size: 14
                            color: Theme.palette.review
                        }
                        KText {
                            text: view.page.restoreFailureMessage
                            size: 13
                            weight: Font.DemiBold
                            color: Theme.palette.review
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                        }
                    }
                    KText {
                        text: view.page.restoreCountsText
                        size: 12
                        mono: true
                        color: Theme.palette.ink2
                        Layout.fillWidth: true
                    }
                    KorvaneList {
                        id: failures
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight, 180)
                        model: view.page.restoreFailures
                        spacing: 6
                        Accessible.role: Accessible.List
                        Accessible.name: Copy.current.restoreFailedTitle()
                        delegate: Item {
                            id: failedRow

                            required property string name
                            required property string path
                            required property string reason

                            width: ListView.view.width
                            implicitHeight: rowColumn.implicitHeight
                            Accessible.role: Accessible.ListItem
                            Accessible.name: failedRow.name + ", " + failedRow.path + ", " + failedRow.reason

                            ColumnLayout {
                                id: rowColumn
                                width: parent.width - 12
                                spacing: 1
                                KText {
                                    text: failedRow.name
                                    size: 12.5
                                    weight: Font.DemiBold
                                    Layout.fillWidth: true
                                    Accessible.ignored: true
                                }
                                KText {
                                    text: failedRow.path
                                    size: 11
                                    mono: true
                                    color: Theme.palette.ink3
                                    elide: Text.ElideMiddle
                                    Layout.fillWidth: true
                                    Accessible.ignored: true
                                }
                                KText {
                                    text: Copy.current.restoreFailureReasonLabel() + ": " + failedRow.reason
                                    size: 11.5
                                    color: Theme.palette.ink2
                                    wrapMode: Text.Wrap
                                    elide: Text.ElideNone
                                    Layout.fillWidth: true
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 8
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 420
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: Copy.current.movedToTrashTitle() + " " + view.page.movedSizeText + ", "
                                 + Copy.current.spaceReclaimedTitle() + " " + view.page.reclaimedSizeText + ". "
                                 + Copy.current.spaceReclaimedNote()
                RowLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    SuccessMetricTile {
                        label: Copy.current.movedToTrashTitle()
                        value: view.page.movedSizeText
                        role: "depth"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                    }
                    SuccessMetricTile {
                        label: Copy.current.spaceReclaimedTitle()
                        value: view.page.reclaimedSizeText
                        role: "neutral"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                    }
                }
                KText {
                    text: Copy.current.spaceReclaimedNote()
                    size: 11.5
                    color: Theme.palette.ink4
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                }
            }

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: column.width
                implicitWidth: assurance.implicitWidth + 24
                implicitHeight: assurance.implicitHeight + 14
                radius: height / 2
                color: Theme.palette.tiles.accent
                RowLayout {
                    id: assurance
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 24)
                    spacing: 6
                    Symbol { name: "trash.circle.fill"; size: 13; color: Theme.palette.tiles.accentInk }
                    KText {
                        text: Copy.current.noPermanentDeletionNote()
                        size: 12.5
                        weight: Font.DemiBold
                        color: Theme.palette.tiles.accentInk
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        Layout.fillWidth: true
                    }
                }
            }

            // Side by side, each as wide as the widest, while they fit; wrapped otherwise.
            Flow {
                id: actions
                readonly property real buttonWidth: Math.min(column.width,
                                                             Math.max(undoButton.visible ? undoButton.implicitWidth : 0,
                                                                      trashButton.implicitWidth, historyButton.implicitWidth,
                                                                      doneButton.implicitWidth))
                readonly property int count: undoButton.visible ? 4 : 3
                Layout.alignment: Qt.AlignHCenter
                // Rounded up, so that the last button never wraps by a fraction of a point.
                Layout.preferredWidth: Math.min(column.width, Math.ceil(count * buttonWidth + (count - 1) * spacing) + 1)
                spacing: 10

                KButton {
                    id: undoButton
                    visible: view.page.canUndo
                    symbol: "arrow.uturn.backward"
                    text: Copy.current.undoTitle()
                    Accessible.description: view.page.undoToolTip
                    width: actions.buttonWidth
                    onClicked: view.page.undo()
                    KToolTip { visible: undoButton.hovered; text: view.page.undoToolTip }
                }
                KButton {
                    id: trashButton
                    symbol: "trash"
                    text: Copy.current.openTrashTitle()
                    enabled: view.page.canOpenTrash
                    width: actions.buttonWidth
                    onClicked: view.page.openTrash()
                }
                KButton {
                    id: historyButton
                    symbol: "arrow.uturn.backward.circle"
                    text: Copy.current.viewRestoreHistoryTitle()
                    width: actions.buttonWidth
                    onClicked: view.page.viewRestoreHistory()
                }
                KButton {
                    id: doneButton
                    primary: true
                    symbol: "checkmark"
                    text: Copy.current.doneTitle()
                    width: actions.buttonWidth
                    onClicked: view.page.dismiss()
                }
            }
        }
    }
}
