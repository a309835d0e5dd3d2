import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvane.Design
import Korvane.Views

// The restore history: what can be put back, the last restore, and the whole cleanup history.
Item {
    id: page

    required property DashboardPresenter presenter
    readonly property RestoreHistoryPresenter history: PagePresenters.restoreHistory(presenter)
    // Back from a restore, its outcome: why it fell short, else what it put back.
    readonly property Item focusAfterRun: center.restoreNote.visible ? center.restoreNote
                                                                     : (lastRestore.visible ? lastRestore : null)

    // Why a restore fell short can come after the page is back, as when the history could not take it: it
    // takes the focus then, which brings it into view and has it read.
    function showRestoreNote() {
        if (center.restoreNote.visible)
            center.restoreNote.forceActiveFocus(Qt.OtherFocusReason);
    }
    Connections {
        target: page.history
        property string before: ""
        function onChanged() {
            const now = page.history.restoreMessage;
            if (now !== "" && now !== before && page.visible && !page.history.busy)
                Qt.callLater(page.showRestoreNote);
            before = now;
        }
    }

    Glass { anchors.fill: parent; radius: 16; level: 1 }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: KScrollBar { visible: size < 1 }

        ColumnLayout {
            id: content
            // Clear of the scroll bar, there or not: a width that followed whether the page scrolls would change the
            // height that decides it.
            width: Math.min(flick.width - 40 - 14, 1100)
            x: 20
            y: 20
            spacing: 14

            // The items take most of what the page shows, so that many are read at once without the page's
            // other cards scrolling far.
            RestoreCenterCard {
                id: center
                history: page.history
                listHeight: Math.max(220, Math.round(flick.height * 0.6))
                Layout.fillWidth: true
            }
            LastRestoreCard {
                id: lastRestore
                visible: page.history.showsLastRestore
                history: page.history
                Layout.fillWidth: true
            }
            CleanupHistoryPanel { history: page.history; Layout.fillWidth: true }
        }
    }
}
