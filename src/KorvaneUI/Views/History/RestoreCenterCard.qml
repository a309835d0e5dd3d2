import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The items that the last recorded cleanup moved to the Trash, and the restore of the ticked ones.
PanelCard {
    id: card

    required property RestoreHistoryPresenter history
    // What the list of items may take: set from the page, so that a short window still shows a few rows.
    property real listHeight: 220

    title: Copy.current.restoreCenterTitle()
    symbol: "arrow.uturn.backward.circle.fill"
    tint: Theme.palette.caution

    KText {
        text: Copy.current.restoreCenterExplanation()
        size: 13
        color: Theme.palette.ink2
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    KText {
        text: card.history.countersText
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    KText {
        visible: text !== ""
        text: card.history.sourceNote
        size: 11.5
        color: Theme.palette.ink4
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }

    // However many items there are, only the rows in sight exist.
    KorvaneList {
        id: list
        visible: count > 0
        model: card.history.items
        spacing: 7
        Layout.fillWidth: true
        // As tall as its rows, each measured apart from the list, up to what the page gives it.
        Layout.preferredHeight: rowHeights.height
        readonly property real rowWidth: width - 12
        RowHeights {
            id: rowHeights
            delegate: list.delegate
            model: list.model
            width: list.rowWidth
            spacing: list.spacing
            maximum: card.listHeight
        }
        Accessible.role: Accessible.List
        Accessible.name: card.title
        delegate: RestoreItemRow {
            width: list.rowWidth
            busy: card.history.busy
            onToggled: card.history.toggle(index)
            onRevealOriginal: card.history.revealOriginal(index)
            onRevealTrash: card.history.revealTrash(index)
        }
    }

    RowLayout {
        spacing: 10
        Layout.fillWidth: true
        KText {
            text: card.history.selectionSummary
            size: 11
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
        LinkButton {
            visible: card.history.showsSelectAll
            enabled: !card.history.busy
            text: card.history.selectAllTitle
            onClicked: card.history.toggleAll()
        }
    }

    KButton {
        visible: card.history.showsRestoreButton
        primary: true
        symbol: "arrow.uturn.backward"
        text: card.history.restoreButtonTitle
        enabled: card.history.canRestore
        onClicked: card.history.restoreSelected()
        Layout.fillWidth: true
    }
    // Under the button that was pressed: why the restore left items in the Trash, or did not start.
    property alias restoreNote: restoreNote
    KText {
        id: restoreNote
        // It takes the keyboard when it comes, and is read as it stands; a Tab stop, so that the window keeps
        // the focus on it.
        activeFocusOnTab: visible
        Accessible.name: text
        Accessible.focusable: true
        visible: text !== ""
        text: card.history.restoreMessage
        size: 12
        weight: Font.Medium
        color: Theme.palette.caution
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    RowLayout {
        visible: !card.history.showsRestoreButton
        spacing: 6
        Layout.fillWidth: true
        Symbol { name: "clock.arrow.circlepath"; size: 12; color: Theme.palette.ink3 }
        KText {
            text: Copy.current.historyRecordStatus()
            size: 12
            weight: Font.Medium
            color: Theme.palette.ink3
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            Layout.fillWidth: true
        }
    }
}
