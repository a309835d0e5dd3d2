import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The duplicate groups of the last insight scan: the counts, the review gate, and one card per group, with one
// button that ticks every selectable extra copy or clears them all.
Item {
    id: panel

    required property InsightSectionPresenter section

    implicitWidth: 560
    implicitHeight: 420
    // A short panel gives the groups the room, that a group's card be read whole: its header and its gate
    // scroll with them where they would leave them less than two thirds of the panel. From the panel's size
    // and its own texts, never from the cards made.
    readonly property bool gateScrolls: height - 20 - listHeader.height - 1 - (gateBox.height + 24) < height * 2 / 3
    readonly property bool headScrolls: gateScrolls

    // Under the gate where it scrolls, centred in the room left.
    Component {
        id: emptyState
        Item {
            readonly property ListView view: ListView.view
            width: view ? view.width : 0
            height: Math.max(empty.height + 32, !view ? 0 : view.height - view.topMargin - view.bottomMargin
                                                           - (view.headerItem ? view.headerItem.height : 0))
            EmptyStateCard {
                id: empty
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 520)
                title: panel.section.emptyTitle
                message: panel.section.emptyMessage
                symbol: panel.section.emptySymbol
                role: "accent"
            }
        }
    }

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 0

        Item {
            id: fixedHead
            visible: !panel.headScrolls
            Layout.fillWidth: true
            implicitHeight: panel.headScrolls ? 0 : listHeader.height + 1
        }

        // The review gate: why a group is listed at all.
        Item {
            id: fixedGate
            visible: !panel.gateScrolls
            Layout.fillWidth: true
            implicitHeight: panel.gateScrolls ? 0 : gateBox.height + 24
        }
        Rectangle {
            visible: !panel.gateScrolls
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.palette.line
        }

        KorvaneList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: 12
            bottomMargin: 12
            spacing: 12
            model: panel.section.groups
            // A list read from its top stays at its top when its header changes: as the gate comes into it (a
            // window made shorter again puts it there), and as the gate's text wraps anew (the groups come, or
            // another language, text size or width). Else the gate would stand above what is shown.
            property bool atTop: true
            onContentYChanged: atTop = contentY <= originY + 1
            // A list whose view's top stands within the header goes back to its top; one moved past its header,
            // by the user or by a program, is left where it was moved.
            function withinHeader() {
                return atTop || contentY < originY + (headerItem ? headerItem.height : 0);
            }
            function keepAtTop() {
                Qt.callLater(() => { if (list && list.withinHeader()) list.positionViewAtBeginning(); });
            }
            Connections {
                target: panel
                function onGateScrollsChanged() { list.keepAtTop(); }
                function onHeadScrollsChanged() { list.keepAtTop(); }
            }
            header: Item {
                width: ListView.view.width
                height: (panel.headScrolls ? head.height : 0) + (panel.gateScrolls ? gateBox.height + 12 : 0)
                onHeightChanged: list.keepAtTop()
            }
            Accessible.role: Accessible.List
            Accessible.name: panel.section.title
            delegate: Item {
                id: entry
                required property var model
                required property int index
                width: ListView.view.width
                implicitHeight: card.implicitHeight
                DuplicateGroupCard {
                    id: card
                    x: 12
                    width: parent.width - 24
                    model: entry.model
                    onGroupToggled: panel.section.groups.toggleGroup(entry.index)
                    onFileToggled: copy => panel.section.groups.toggleFile(entry.index, copy)
                    onFileRevealed: copy => panel.section.groups.reveal(entry.index, copy)
                }
            }

            // Under the gate where it scrolls, centred in the room left; it scrolls too when that is short.
            footer: list.count === 0 ? emptyState : null
        }
    }

    // The header and the line under it: over the groups while the panel has room, else at the head of the
    // list, above the gate. Its width is the same in both places, and so is its height.
    Item {
        id: head
        parent: panel.headScrolls && list.headerItem ? list.headerItem : fixedHead
        y: panel.headScrolls ? -list.topMargin : 0
        width: panel.width - 20
        height: listHeader.height + 1 + (panel.headScrolls ? list.topMargin : 0)
        SectionListHeader {
            id: listHeader
            width: parent.width
            height: implicitHeight
            title: panel.section.title
            subtitle: panel.section.countSummary
            toggleTitle: panel.section.toggleTitle
            toggleSymbol: panel.section.toggleSymbol
            toggleEnabled: panel.section.canToggle
            selectionText: panel.section.selectionPill
            hasSelection: panel.section.hasSelection
            onToggle: panel.section.toggleAll()
        }
        Rectangle { y: listHeader.height; width: parent.width; height: 1; color: Theme.palette.line }
    }

    Rectangle {
        id: gateBox
        objectName: "reviewGate"
        // In the panel while the groups keep most of its height, else at the head of the list, which it
        // scrolls away with. Its width is the same in both places, and so is its height.
        parent: panel.gateScrolls && list.headerItem ? list.headerItem : fixedGate
        x: 12
        y: panel.gateScrolls ? (panel.headScrolls ? head.height - list.topMargin + 12 : 0) : 12
        width: panel.width - 20 - 24
        height: gate.implicitHeight + 24
        radius: 14
        color: Theme.palette.elevated3
        border.width: 1
        border.color: Theme.palette.lineSoft
        Accessible.role: Accessible.StaticText
        Accessible.name: [gateTitle.text, gateBody.text, gateNote.text].join(" ")

        ColumnLayout {
            id: gate
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8
            // The pill at the right of the title while both fit on a line, else under it: the title is never
            // cut for it. Placed by bindings, as a review card's header is.
            Item {
                id: gateHead
                readonly property bool pillBeside: gateTitleWidth.advanceWidth + 10 + gatePill.implicitWidth <= width
                Layout.fillWidth: true
                implicitHeight: pillBeside ? Math.max(gateTitle.height, gatePill.height) : gatePill.y + gatePill.height
                TextMetrics { id: gateTitleWidth; font: gateTitle.font; text: gateTitle.text }
                KText {
                    id: gateTitle
                    width: gateHead.pillBeside ? gateHead.width - gatePill.implicitWidth - 10 : gateHead.width
                    text: Copy.current.text("바이트 단위 동일성 검증", "Byte-identical review gate")
                    size: 14
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    Accessible.ignored: true
                }
                Pill {
                    id: gatePill
                    x: gateHead.pillBeside ? gateHead.width - width : 0
                    y: gateHead.pillBeside ? 0 : gateTitle.height + 6
                    text: Copy.current.text("전체 파일 SHA-256", "Full-file SHA-256")
                    kind: "safe"
                    Accessible.ignored: true
                }
            }
            KText {
                id: gateBody
                text: Copy.current.text("Korvane은 같은 크기 파일이 전체 파일 SHA-256까지 일치할 때만 중복 묶음을 표시합니다. 부분 지문은 후보를 좁히는 용도라서 샘플만 같은 항목은 중복 묶음으로 표시하지 않습니다.",
                                        "Korvane shows duplicate groups only after same-size files match a full-file SHA-256 hash. Partial fingerprints only narrow candidates, so sampled-only matches never appear as duplicate groups.")
                size: 12.5
                color: Theme.palette.ink3
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            KText {
                id: gateNote
                text: Copy.current.text("회수 예상량은 상한입니다. 하드링크로 같은 파일을 가리키는 사본은 회수량에서 빼지만, APFS가 복제본끼리 공유하는 블록은 공개 API로 확인할 수 없어 실제 회수량은 더 적을 수 있습니다.",
                                        "Reclaim estimates are an upper bound. Copies that point at the same file through hardlinks are excluded, but APFS can share blocks between clones in ways no public API reports, so real recovered space can be smaller.")
                size: 12
                color: Theme.palette.ink4
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                Layout.fillWidth: true
                Accessible.ignored: true
            }
        }
    }
}
