import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// After everything chosen went to the Trash: how much moved, that nothing is gone yet, and the way back.
Item {
    id: view

    required property DashboardPresenter presenter
    readonly property CleanupSuccessPresenter page: PagePresenters.cleanupSuccess(presenter)
    // The way back is the next thing a user may want.
    readonly property Item focusTarget: page.canUndo ? undoButton : doneButton

    Accessible.role: Accessible.Pane
    Accessible.name: Copy.current.trashMoveCompleteTitle()

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: fits ? view.height : view.height - scroller.margin - actions.height - column.spacing
        contentWidth: width
        // Tighter on a short window, so that the way on, and a failed undo, still fit above the fold at 700
        // points in every language.
        readonly property bool short_: view.height < 660
        readonly property real margin: short_ ? 20 : 32
        // The content and the way on under it, as they stand while all of it fits.
        readonly property real whole: column.implicitHeight + column.spacing + actions.height
        readonly property bool fits: whole + 2 * margin <= view.height
        readonly property real held: fits ? whole : column.implicitHeight
        contentHeight: Math.max(height, held + 2 * margin)
        onFitsChanged: if (fits) contentY = 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { policy: T.ScrollBar.AlwaysOn; visible: size < 1 }

        ColumnLayout {
            id: column
            width: Math.min(scroller.width - 64, 640)
            x: (scroller.width - width) / 2
            y: Math.max(scroller.margin, (scroller.contentHeight - scroller.held) / 2)
            spacing: scroller.short_ ? 10 : 18

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: scroller.short_ ? 48 : 62
                implicitHeight: implicitWidth
                radius: implicitWidth / 2
                color: Theme.palette.tiles.accent
                Accessible.ignored: true
                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark.circle.fill"
                    size: scroller.short_ ? 24 : 30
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
                    LeadingSymbol {
                        leads: problemText
                        name: "exclamationmark.triangle.fill"
                        size: 14
                        color: Theme.palette.review
                    }
                    KText {
                        id: problemText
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
                        LeadingSymbol {
                            leads: restoreFailureText
                            name: "exclamationmark.triangle.fill"
                            size: 14
                            color: Theme.palette.review
                        }
                        KText {
                            id: restoreFailureText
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
                        // As tall as its rows, each measured apart from the list, up to a few of them.
                        Layout.preferredHeight: rowHeights.height
                        RowHeights {
                            id: rowHeights
                            delegate: failures.delegate
                            model: failures.model
                            width: failures.width
                            spacing: failures.spacing
                            maximum: 180
                        }
                        model: view.page.restoreFailures
                        spacing: 6
                        Accessible.role: Accessible.List
                        Accessible.name: Copy.current.restoreFailedTitle()
                        delegate: Item {
                            id: failedRow

                            required property string name
                            required property string path
                            required property string reason
                            required property string spokenReason

                            width: ListView.view ? ListView.view.width : implicitWidth
                            // From its texts' own heights, the reason's at the width it wraps to (see
                            // IgnoredItemRow).
                            implicitHeight: failedName.implicitHeight + failedPath.implicitHeight
                                            + failedReason.implicitHeight + 2 * rowColumn.spacing
                            Accessible.role: Accessible.ListItem
                            Accessible.name: failedRow.name + ", " + failedRow.path + ", " + failedRow.spokenReason

                            ColumnLayout {
                                id: rowColumn
                                width: parent.width - 12
                                spacing: 1
                                NameText {
                                    id: failedName
                                    name: failedRow.name
                                    size: 12.5
                                    weight: Font.DemiBold
                                    Layout.fillWidth: true
                                    Accessible.ignored: true
                                }
                                NameText {
                                    id: failedPath
                                    name: failedRow.path
                                    size: 11
                                    mono: true
                                    color: Theme.palette.ink3
                                    Layout.fillWidth: true
                                    Accessible.ignored: true
                                }
                                KText {
                                    id: failedReason
                                    width: rowColumn.width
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
                        figureText: view.page.movedSizeText
                        role: "depth"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                    }
                    SuccessMetricTile {
                        label: Copy.current.spaceReclaimedTitle()
                        figureText: view.page.reclaimedSizeText
                        role: "neutral"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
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
                // A capsule on one line; over two, a rounded box, as a capsule that tall reads as a lozenge.
                radius: assuranceText.lineCount > 1 ? 14 : height / 2
                color: Theme.palette.tiles.accent
                RowLayout {
                    id: assurance
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 24)
                    spacing: 6
                    LeadingSymbol { leads: assuranceText; name: "trash.circle.fill"; size: 13; color: Theme.palette.tiles.accentInk }
                    KText {
                        id: assuranceText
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
        }
    }

    // What scrolls ends at a line over the way on held at the foot.
    Rectangle {
        visible: !scroller.fits
        y: scroller.height
        width: view.width
        height: 1
        color: Theme.palette.line
    }

    // Each as wide as the widest, in a centred block: all in one row while it fits the column, else two to a row,
    // which may reach past the column to the page's margins, else one to a row. A shorter last row is centred
    // under the others. Under the content while all of it fits; else held at the page's foot, the content
    // scrolling above it, so that the way on is in sight as the page opens, however much a restore left behind.
    Item {
        id: actions
        readonly property var buttons: view.page.canUndo ? [undoButton, trashButton, historyButton, doneButton]
                                                         : [trashButton, historyButton, doneButton]
        readonly property real spacing: 10
        // Rounded up, so that a label never meets its button's edge by a fraction of a point.
        readonly property real buttonWidth: Math.ceil(Math.max(undoButton.visible ? undoButton.implicitWidth : 0,
                                                               trashButton.implicitWidth, historyButton.implicitWidth,
                                                               doneButton.implicitWidth))
        readonly property real buttonHeight: Math.max(trashButton.implicitHeight, doneButton.implicitHeight)
        readonly property real pageWidth: scroller.width - 64
        // From the column's width, which the page sets, not from the layout's arranging.
        readonly property int perRow: buttons.length * buttonWidth + (buttons.length - 1) * spacing <= column.width
                                      ? buttons.length
                                      : 2 * buttonWidth + spacing <= Math.max(column.width, pageWidth) ? 2 : 1
        readonly property int rows: Math.ceil(buttons.length / perRow)
        readonly property real cellWidth: Math.min(buttonWidth, pageWidth)

        function place(button) {
            const index = actions.buttons.indexOf(button);
            const row = Math.floor(index / actions.perRow);
            const inRow = Math.min(actions.perRow, actions.buttons.length - row * actions.perRow);
            const rowWidth = inRow * actions.cellWidth + (inRow - 1) * actions.spacing;
            return Qt.point((column.width - rowWidth) / 2 + (index - row * actions.perRow) * (actions.cellWidth + actions.spacing),
                            row * (actions.buttonHeight + actions.spacing));
        }

        x: column.x
        y: scroller.fits ? column.y + column.implicitHeight + column.spacing : view.height - scroller.margin - height
        width: column.width
        height: rows * buttonHeight + (rows - 1) * spacing

        KButton {
            id: undoButton
            visible: view.page.canUndo
            symbol: "arrow.uturn.backward"
            text: Copy.current.undoTitle()
            Accessible.description: view.page.undoToolTip
            x: actions.place(undoButton).x
            y: actions.place(undoButton).y
            width: actions.cellWidth
            onClicked: view.page.undo()
            KToolTip { visible: undoButton.hovered; text: view.page.undoToolTip }
        }
        KButton {
            id: trashButton
            symbol: "trash"
            text: Copy.current.openTrashTitle()
            enabled: view.page.canOpenTrash
            x: actions.place(trashButton).x
            y: actions.place(trashButton).y
            width: actions.cellWidth
            onClicked: view.page.openTrash()
        }
        KButton {
            id: historyButton
            symbol: "arrow.uturn.backward.circle"
            text: Copy.current.viewRestoreHistoryTitle()
            x: actions.place(historyButton).x
            y: actions.place(historyButton).y
            width: actions.cellWidth
            onClicked: view.page.viewRestoreHistory()
        }
        KButton {
            id: doneButton
            primary: true
            symbol: "checkmark"
            text: Copy.current.doneTitle()
            x: actions.place(doneButton).x
            y: actions.place(doneButton).y
            width: actions.cellWidth
            onClicked: view.page.dismiss()
        }
    }
}
