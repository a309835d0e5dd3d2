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

    CardSurface {
        anchors.fill: parent
        radius: 22
        fillLevel: 1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 0

        // Header: the title, the counts, the selection and Select Visible.
        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 12
            Layout.bottomMargin: 14

            // One row while everything fits; the badge and the pill go below the title otherwise. Its width is
            // the panel's less the margins: a column count read from the grid's own width could swing.
            GridLayout {
                id: headerRow
                readonly property real pillsWidth: selectionPill.implicitWidth
                                                   + (ignoreBadge.visible ? ignoreBadge.implicitWidth + pills.spacing : 0)
                readonly property bool oneRow: titleBlock.implicitWidth + pillsWidth + visibleToggle.implicitWidth
                                               + 2 * columnSpacing <= panel.width - 4 * 10
                columns: oneRow ? 3 : 2
                columnSpacing: 12
                rowSpacing: 8
                Layout.fillWidth: true
                ColumnLayout {
                    id: titleBlock
                    spacing: 2
                    Layout.fillWidth: true
                    Layout.row: 0
                    Layout.column: 0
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
                    Layout.row: headerRow.oneRow ? 0 : 1
                    Layout.column: headerRow.oneRow ? 1 : 0
                    Layout.columnSpan: headerRow.oneRow ? 1 : 2
                    Layout.fillWidth: !headerRow.oneRow
                    Layout.preferredWidth: headerRow.oneRow ? headerRow.pillsWidth : -1
                    // In a right-to-left flow the first child sits rightmost: the pill, then the badge.
                    CapsuleLabel {
                        id: selectionPill
                        text: panel.cleanup.selectionPillText
                        fill: panel.cleanup.hasSelection ? Theme.palette.accent : Theme.palette.elevated3
                        ink: panel.cleanup.hasSelection ? Theme.palette.accentForeground : Theme.palette.ink4
                        // A count cut short would say another count.
                        wraps: true
                        width: Math.min(implicitWidth, headerRow.width)
                    }
                    T.AbstractButton {
                        id: ignoreBadge
                        visible: panel.cleanup.ignoredCandidateCount > 0
                        text: panel.cleanup.ignoredBadgeText
                        focusPolicy: Qt.StrongFocus
                        implicitWidth: badgeLabel.implicitWidth
                        implicitHeight: badgeLabel.implicitHeight
                        width: Math.min(implicitWidth, headerRow.width)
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
                    implicitHeight: 36
                    Layout.row: 0
                    Layout.column: headerRow.oneRow ? 2 : 1
                    Layout.maximumWidth: Math.max(140, panel.width * 0.4)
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

            Flow {
                visible: panel.showsFilters
                spacing: 8
                Layout.fillWidth: true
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
                    width: Math.min(implicitWidth, banner.width - x)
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
        }

        Loader {
            active: !panel.cleanup.hasVisibleCandidates
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: Item {
              EmptyStateCard {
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
