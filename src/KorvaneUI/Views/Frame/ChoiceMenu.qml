import QtQuick
import QtQuick.Layouts
import Korvane.Design
import QtQuick.Templates as T

// A short menu under or beside its button. Each choice has `id`, `title` and `symbol`; choosing one closes it.
T.Popup {
    id: menu

    property var choices: []
    /// What a screen reader calls the menu: the name of the button that opens it.
    property string accessibleName
    /// What it is for, where buttons alike open menus alike: the item of the row, say.
    property string accessibleDescription
    readonly property int accessibleRole: Accessible.PopupMenu
    signal chosen(string duration)

    padding: 6
    focus: true
    // Closed by a choice or by Escape, the keyboard goes back to the button that opened the menu: its parent,
    // unless told otherwise.
    property Item opener: parent
    FocusReturn { id: focusReturn }
    onAboutToShow: focusReturn.remember(parent ? parent.Window.window : null, opener)
    onClosed: focusReturn.giveBack()
    // As wide as the longest choice, measured from the choices' titles rather than read from the entries that
    // the menu lays out, within the window, which moves it in from the window's edge: symbol, gap, title and
    // the entry's and the menu's padding.
    WidestText {
        id: titleWidths
        texts: (menu.choices ?? []).map(choice => choice.title)
        size: 12.5
    }
    implicitWidth: Math.min(Math.max(220, 13 + 8 + titleWidths.widest + 2 * 10 + 2 * padding + 2),
                            parent && parent.Window.width > 0 ? parent.Window.width - leftMargin - rightMargin
                                                              : Infinity)
    leftMargin: 8
    rightMargin: 8
    implicitHeight: entries.implicitHeight + 12

    background: Rectangle {
        radius: 10
        color: Theme.palette.elevated1
        border.width: 1
        border.color: Theme.palette.line
    }
    // A positioner holds the choices: they can be replaced while the menu is open, and a layout can still be
    // arranging one that the repeater has just destroyed.
    contentItem: Column {
        id: entries
        // Inside an entry, `menu` is the entry's own, which only a Menu sets.
        readonly property var popup: menu
        spacing: 2
        Repeater {
            model: menu.choices
            // A menu item: Qt's button template reads any other button as a push button.
            delegate: T.MenuItem {
                id: entry
                required property var modelData
                required property int index
                width: entries.width
                implicitHeight: entryRow.implicitHeight + 12
                implicitWidth: entryRow.implicitWidth + 20
                leftPadding: 10
                rightPadding: 10
                focus: index === 0
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                onClicked: {
                    entries.popup.close();
                    entries.popup.chosen(modelData.id);
                }
                Accessible.name: modelData.title
                Accessible.onPressAction: entry.clicked()
                Keys.onSpacePressed: entry.clicked()
                Keys.onReturnPressed: entry.clicked()
                Keys.onDownPressed: nextItemInFocusChain().forceActiveFocus()
                Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus()
                background: Rectangle {
                    radius: 7
                    color: entry.hovered || entry.activeFocus ? Theme.palette.accentSoft : "transparent"
                }
                contentItem: RowLayout {
                    id: entryRow
                    spacing: 8
                    Symbol { name: entry.modelData.symbol; size: 13; color: Theme.palette.ink2 }
                    KText {
                        text: entry.modelData.title
                        size: 12.5
                        maximumLineCount: 1
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
