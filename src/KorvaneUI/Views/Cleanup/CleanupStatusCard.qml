import QtQuick
import QtQuick.Layouts
import Korvane.Design
import Korvane.Views

// The last run's notice or error, or the file manager's fallback. Under a failure come the items that did
// not move, each with its reason.
PanelCard {
    id: card

    required property CleanupDetailPresenter detail

    title: detail.statusTitle
    symbol: detail.statusSymbol
    tint: detail.statusTint
    // It takes the keyboard after the run that it tells of, and is read as it stands; a Tab stop, so that the
    // window keeps the focus on it.
    activeFocusOnTab: visible
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: detail.statusLead !== "" ? detail.statusLead + "\n" + detail.statusSpokenText
                                                     : detail.statusSpokenText
    Accessible.focusable: true

    KText {
        visible: text !== ""
        text: card.detail.statusLead
        size: 13
        weight: Font.DemiBold
        color: Theme.palette.ink2
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }
    KText {
        text: card.detail.statusText
        Accessible.name: card.detail.statusSpokenText
        size: 13
        color: Theme.palette.ink3
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        Layout.fillWidth: true
    }

    // A positioner holds the failed items: each cleanup replaces them, and a layout can still be arranging
    // one that the repeater has just destroyed.
    Column {
        id: failedRows
        spacing: 10
        visible: failedRowsRepeater.count > 0
        Layout.fillWidth: true
        Repeater {
            id: failedRowsRepeater
            model: card.detail.failedItems
            delegate: ColumnLayout {
                required property var modelData
                spacing: 2
                width: failedRows.width
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name + ": " + modelData.spokenReason
                NameText {
                    name: modelData.name
                    size: 12.5
                    weight: Font.DemiBold
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
                KText {
                    text: modelData.reason
                    size: 11.5
                    color: Theme.palette.ink3
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
            }
        }
    }
    KText {
        visible: card.detail.moreFailedItemsText !== ""
        text: card.detail.moreFailedItemsText
        size: 12
        color: Theme.palette.ink4
        Layout.fillWidth: true
    }
    LinkButton {
        visible: card.detail.statusKind === "revealNotice"
        text: card.detail.okTitle
        onClicked: card.detail.dismissRevealNotice()
    }
}
