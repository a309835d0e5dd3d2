import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views
import QtQuick.Templates as T

// The candidates of the latest scan, searched, filtered and grouped, with the selection for the move.
Item {
    id: panel

    required property CleanupPresenter cleanup
    readonly property bool searchHasFocus: search.activeFocus
    function firstCandidate() { return candidateList.visible ? candidateList.firstCandidate() : null; }
    property bool showsFilters: false
    // The page's end, where the list that takes the whole view stands whole.
    function showList() {
        if (candidateList.takesView)
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
    }

    CardSurface {
        anchors.fill: parent
        radius: 22
        fillLevel: 1
    }

    // The panel scrolls as a whole when what stands above the list, the filters and the notice of a hidden
    // selection, leaves the list no room for two rows or the empty list's card no room for itself: every
    // control then stays in reach, and nothing is drawn over the notice.
    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 20)
        interactive: contentHeight > height + 0.5
        // Whatever changes the page's length while the list takes the view, the list stays in it.
        onContentHeightChanged: if (candidateList.takesView) Qt.callLater(panel.showList)
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

        ColumnLayout {
            id: column
            x: 10
            y: 10
            width: scroller.width - 20
            height: scroller.contentHeight - 20
            spacing: 0

            // Header: the title, the counts, the selection and Select Visible.
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.topMargin: 12
                Layout.bottomMargin: 14

                // One row while everything fits; the badge and the pill go below the title otherwise, and Select
                // Visible below them when the title would not keep a readable measure beside it. All is placed by
                // bindings from the panel's width less the margins, not by a grid whose columns and cells follow
                // what it holds: such a grid, rearranged while it arranged, kept whichever layout a launch met first.
                // The button keeps its label on one line wherever it fits, so that its height never waits on its
                // width.
                Item {
                    id: headerRow
                    objectName: "candidateListHeader"
                    readonly property real room: panel.width - 4 * 10
                    readonly property real spacing: 12
                    readonly property real rowSpacing: 8
                    readonly property real pillsWidth: selectionPill.implicitWidth
                                                       + (ignoreBadge.visible ? ignoreBadge.implicitWidth + pills.spacing : 0)
                    readonly property bool oneRow: titleBlock.implicitWidth + pillsWidth + visibleToggle.implicitWidth
                                                   + 2 * spacing <= room
                    readonly property bool toggleBeside: oneRow || room - visibleToggle.implicitWidth - spacing
                                                                   >= 20 * titleMeasure.averageCharacterWidth
                    readonly property real toggleWidth: Math.min(visibleToggle.implicitWidth, room)
                    readonly property real titleWidth: Math.max(0, room - (toggleBeside ? toggleWidth + spacing : 0)
                                                                   - (oneRow ? pillsWidth + spacing : 0))
                    // The first row: the title, and what stands beside it, each centred in it.
                    readonly property real firstRowHeight: Math.max(titleBlock.height, oneRow ? pills.height : 0,
                                                                    toggleBeside ? visibleToggle.height : 0)
                    Layout.fillWidth: true
                    implicitHeight: oneRow ? firstRowHeight
                                           : toggleBeside ? pills.y + pills.height
                                                          : visibleToggle.y + visibleToggle.height
                    FontMetrics {
                        id: titleMeasure
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textScaleFactor > 0 ? Theme.fontSize(13) : 1
                    }
                    ColumnLayout {
                        id: titleBlock
                        spacing: 2
                        width: headerRow.titleWidth
                        y: (headerRow.firstRowHeight - height) / 2
                        // A long word, as in German, shrinks before it is cut.
                        KText {
                            text: Copy.current.cleanupCandidatesTitle()
                            size: 20
                            weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.round(Theme.fontSize(20) * 0.7)
                            Layout.fillWidth: true
                            Accessible.role: Accessible.Heading
                        }
                        KText {
                            text: panel.cleanup.listSubtitle
                            size: 13
                            color: Theme.palette.ink3
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            Layout.fillWidth: true
                        }
                    }
                    Flow {
                        id: pills
                        spacing: 8
                        layoutDirection: headerRow.oneRow ? Qt.RightToLeft : Qt.LeftToRight
                        x: headerRow.oneRow ? headerRow.titleWidth + headerRow.spacing : 0
                        y: headerRow.oneRow ? (headerRow.firstRowHeight - height) / 2
                                            : headerRow.firstRowHeight + headerRow.rowSpacing
                        width: headerRow.oneRow ? headerRow.pillsWidth : headerRow.room
                        // In a right-to-left flow the first child sits rightmost: the pill, then the badge.
                        CapsuleLabel {
                            id: selectionPill
                            text: panel.cleanup.selectionPillText
                            fill: panel.cleanup.hasSelection ? Theme.palette.accent : Theme.palette.elevated3
                            ink: panel.cleanup.hasSelection ? Theme.palette.accentForeground : Theme.palette.ink4
                            // A count cut short would say another count.
                            wraps: true
                            width: Math.min(implicitWidth, headerRow.room)
                        }
                        T.AbstractButton {
                            id: ignoreBadge
                            visible: panel.cleanup.ignoredCandidateCount > 0
                            text: panel.cleanup.ignoredBadgeText
                            focusPolicy: Qt.StrongFocus
                            implicitWidth: badgeLabel.implicitWidth
                            implicitHeight: badgeLabel.implicitHeight
                            width: Math.min(implicitWidth, headerRow.room)
                            onClicked: panel.cleanup.openIgnoreList()
                            Accessible.role: Accessible.Button
                            Accessible.ignored: !visible
                            Accessible.name: text
                            Accessible.description: Copy.current.ignoreListTitle()
                            Accessible.onPressAction: ignoreBadge.clicked()
                            Keys.onSpacePressed: ignoreBadge.clicked()
                            Keys.onReturnPressed: ignoreBadge.clicked()
                            background: Item { FocusRing { target: ignoreBadge; radius_: ignoreBadge.height / 2 } }
                            contentItem: CapsuleLabel {
                                id: badgeLabel
                                text: ignoreBadge.text
                                symbol: "eye.slash"
                                fill: Theme.palette.accentSoft
                                ink: Theme.palette.accent
                                weight: Font.DemiBold
                                opacity: ignoreBadge.pressed ? 0.7 : 1
                                Accessible.ignored: true
                            }
                            KToolTip { visible: ignoreBadge.hovered; text: Copy.current.ignoreListTitle() }
                        }
                    }
                    KButton {
                        id: visibleToggle
                        text: panel.cleanup.visibleToggleTitle
                        symbol: panel.cleanup.visibleToggleSymbol
                        enabled: panel.cleanup.canToggleVisible
                        oneLineHeight: 36
                        x: headerRow.toggleBeside ? headerRow.room - width : 0
                        y: headerRow.toggleBeside ? (headerRow.firstRowHeight - height) / 2
                                                  : pills.y + pills.height + headerRow.rowSpacing
                        width: headerRow.toggleWidth
                        Accessible.description: panel.cleanup.visibleToggleStatus
                        onClicked: panel.cleanup.toggleVisibleSelection()
                        KToolTip { visible: parent.hovered; text: panel.cleanup.visibleToggleStatus }
                    }
                }
            }

            // Search and filters.
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 10

                CandidateSearchField {
                    id: search
                    prompt: Copy.current.candidateFilterPrompt()
                    enabled: panel.cleanup.filtersEnabled
                    text: panel.cleanup.searchText
                    onTextEdited: panel.cleanup.searchText = text
                    Layout.fillWidth: true
                }

                T.AbstractButton {
                    id: filterToggle
                    enabled: panel.cleanup.filtersEnabled
                    focusPolicy: Qt.StrongFocus
                    implicitHeight: toggleRow.implicitHeight + 6
                    implicitWidth: toggleRow.implicitWidth
                    opacity: enabled ? 1 : 0.5
                    onClicked: panel.showsFilters = !panel.showsFilters
                    // Told to a screen reader, as the chevron tells the eye.
                    readonly property bool expanded: panel.showsFilters
                    Accessible.role: Accessible.Button
                    Accessible.name: Copy.current.filtersAndGroupingTitle()
                    Accessible.onPressAction: filterToggle.clicked()
                    Keys.onSpacePressed: filterToggle.clicked()
                    Keys.onReturnPressed: filterToggle.clicked()
                    background: Item { FocusRing { target: filterToggle; radius_: 6 } }
                    contentItem: RowLayout {
                        id: toggleRow
                        spacing: 6
                        Symbol { name: "line.3.horizontal.decrease.circle"; size: 13; color: Theme.palette.ink2 }
                        KText {
                            text: Copy.current.filtersAndGroupingTitle()
                            size: 12.5
                            weight: Font.DemiBold
                            color: Theme.palette.ink2
                        }
                        Symbol {
                            name: panel.showsFilters ? "chevron.up" : "chevron.down"
                            size: 10
                            color: Theme.palette.ink3
                        }
                    }
                }

                // Its width from the panel's, less the margins around it; its height from its pickers.
                WrappingFlow {
                    visible: panel.showsFilters
                    spacing: 8
                    givenWidth: scroller.width - 20 - 20
                    Layout.topMargin: 6
                    FilterPicker {
                        title: Copy.current.categoryFilterTitle()
                        options: panel.cleanup.categoryOptions
                        currentIndex: panel.cleanup.categoryIndex
                        enabled: panel.cleanup.filtersEnabled
                        onChosen: index => panel.cleanup.categoryIndex = index
                    }
                    FilterPicker {
                        title: Copy.current.safetyFilterTitle()
                        options: panel.cleanup.safetyOptions
                        currentIndex: panel.cleanup.safetyIndex
                        enabled: panel.cleanup.filtersEnabled
                        onChosen: index => panel.cleanup.safetyIndex = index
                    }
                    FilterPicker {
                        title: Copy.current.groupingTitle()
                        options: panel.cleanup.groupingOptions
                        currentIndex: panel.cleanup.groupingIndex
                        enabled: panel.cleanup.filtersEnabled
                        onChosen: index => panel.cleanup.groupingIndex = index
                    }
                }
            }

            // Selected items that the filters hide still move: say so.
            Rectangle {
                visible: panel.cleanup.hiddenSelectedCount > 0
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 10
                implicitHeight: banner.implicitHeight + 20
                radius: 12
                color: Theme.palette.cautionSoft
                Accessible.role: Accessible.Grouping
                Accessible.name: panel.cleanup.hiddenSelectionNote
                Accessible.ignored: !visible

                // The button beside the text while the text keeps a readable measure, else under it. Placed by
                // bindings, from the notice's width.
                Item {
                    id: banner
                    readonly property real textX: 24 + 10
                    readonly property bool linkBeside: width - textX - deselectHidden.implicitWidth - 10
                                                       >= 24 * noteMetrics.averageCharacterWidth
                    x: 10
                    y: 10
                    width: parent.width - 20
                    implicitHeight: linkBeside ? Math.max(24, note.height, deselectHidden.height)
                                               : Math.max(24, note.height) + 6 + deselectHidden.height
                    FontMetrics { id: noteMetrics; font: note.font }
                    Rectangle {
                        width: 24
                        height: 24
                        radius: 12
                        color: Theme.palette.tiles.caution
                        Symbol {
                            anchors.centerIn: parent
                            name: "line.3.horizontal.decrease.circle.fill"
                            size: 13
                            color: Theme.palette.tiles.cautionInk
                        }
                    }
                    KText {
                        id: note
                        x: banner.textX
                        y: Math.max(0, (24 - contentHeight / Math.max(1, lineCount)) / 2)
                        width: banner.linkBeside ? banner.width - banner.textX - deselectHidden.implicitWidth - 10
                                                 : banner.width - banner.textX
                        text: panel.cleanup.hiddenSelectionNote
                        size: 12.5
                        color: Theme.palette.ink2
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                    LinkButton {
                        id: deselectHidden
                        // Under the text, its label lines up with the text's.
                        x: banner.linkBeside ? banner.width - width : banner.textX - 4
                        y: banner.linkBeside ? 0 : Math.max(24, note.y + note.height) + 6
                        // From the room, not from its place, which follows from its width.
                        width: Math.min(implicitWidth, banner.linkBeside ? banner.width : banner.width - banner.textX + 4)
                        text: Copy.current.deselectHiddenTitle()
                        enabled: !panel.cleanup.busy
                        onClicked: panel.cleanup.deselectHiddenCandidates()
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                implicitHeight: 1
                color: Theme.palette.line
            }

            CandidateList {
                id: candidateList
                visible: panel.cleanup.hasVisibleCandidates
                cleanup: panel.cleanup
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Two rows at once, or the one there is, however much the filters and the notice take: the panel
                // scrolls before the list is read through a slit. A closed row's height is reckoned from the lines
                // that it holds, with a pixel for their rounding, never read from the rows made: which rows the list
                // makes follows from its height.
                readonly property real closedRow: Theme.textScaleFactor > 0
                                                  ? 12 + Math.max(28, Theme.lineHeight(13) + 4 + Theme.lineHeight(11, true),
                                                                  Theme.lineHeight(15, true)) + 12
                                                    + Theme.lineHeight(12) + 4 + 12 + 1
                                                  : 0
                readonly property real twoRows: Math.min(count, 2) * closedRow + (count > 1 ? spacing : 0)
                                                + topMargin + bottomMargin
                // With a row's reasons open and less than two thirds of the panel left below the header and the
                // filters, the list takes the panel's whole view, and the panel scrolls to it: the reasons are
                // read whole there, and the header and the filters are a scroll above. The room comes from the
                // panel, never from the rows made.
                readonly property real viewRoom: scroller.height - 20
                readonly property bool takesView: visible && panel.cleanup.candidates.hasOpenDetails
                                                  && viewRoom - y < viewRoom * 2 / 3
                Layout.minimumHeight: takesView ? Math.max(twoRows, viewRoom) : twoRows
                onTakesViewChanged: if (takesView) Qt.callLater(panel.showList)
            }

            Loader {
                active: !panel.cleanup.hasVisibleCandidates
                visible: active
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The card whole, with its padding, however little room the rest leaves.
                Layout.minimumHeight: item ? item.cardHeight + 32 : 0
                Layout.preferredHeight: Layout.minimumHeight
                sourceComponent: Item {
                    readonly property real cardHeight: card.implicitHeight
                    EmptyStateCard {
                        id: card
                        anchors.centerIn: parent
                        width: parent.width - 32
                        title: Copy.current.noMatchingCandidatesTitle()
                        message: Copy.current.noMatchingCandidatesNote()
                        symbol: "line.3.horizontal.decrease.circle"
                        role: "neutral"
                        actionTitle: Copy.current.resetFiltersTitle()
                        onAction: panel.cleanup.resetCandidateFilters()
                    }
                }
            }
        }
    }
}
