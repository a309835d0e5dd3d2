import QtQuick
import Korvane.Design
import Korvane.Views

// The candidates that the user snoozed or hid. Showing one again, or all, starts a new scan, in which they can
// appear again. The rows are a lazy list of their own, so that a long list costs only what shows.
SettingsCard {
    id: card

    required property SettingsPresenter settings

    title: Copy.current.ignoreListTitle()
    symbol: "eye.slash"
    tint: Theme.palette.caution
    nested: true

    KText {
        text: Copy.current.ignoreListExplanation()
        size: 15
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        width: card.contentWidth
    }
    KText {
        visible: card.settings.ignoredCount === 0
        text: Copy.current.ignoreListEmptyText()
        size: 13
        color: Theme.palette.ink4
        width: card.contentWidth
    }
    KorvaneList {
        id: list
        visible: card.settings.ignoredCount > 0
        model: card.settings.ignoredItems
        width: card.contentWidth
        // As tall as its rows, each measured apart from the list, up to about six of them; the rest scroll. The
        // rows keep clear of the scroll bar.
        height: rowHeights.height
        rightMargin: 14
        readonly property real rowWidth: width - rightMargin
        RowHeights {
            id: rowHeights
            delegate: list.delegate
            model: list.model
            width: list.rowWidth
            spacing: list.spacing
            maximum: 460
        }
        Accessible.role: Accessible.List
        Accessible.name: card.title
        delegate: IgnoredItemRow {
            width: list.rowWidth
            onShowAgain: card.settings.showAgain(index)
        }
    }
    KText {
        visible: card.settings.ignoreListError !== ""
        text: card.settings.ignoreListError
        size: 13
        color: Theme.palette.review
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        width: card.contentWidth
    }
    LinkButton {
        visible: card.settings.ignoredCount > 0
        text: Copy.current.clearIgnoreListTitle()
        color: Theme.palette.caution
        onClicked: card.settings.clearIgnoreList()
    }
}
