import QtQuick
import Korvane.Design
import Korvane.Views

// One section of the rail: its symbol, drawn inverted on an ink tile while its page shows. Built from plain items
// rather than a control template, since the rail is in the window's first frame.
Item {
    id: control

    property string symbol
    property string title
    property bool selected: false
    /// A popup that the button opened, which its tip would cover.
    property bool popupOpen: false
    readonly property bool hovered: hover.hovered
    // Focus comes only from the keyboard: a pressed button does not take it.
    readonly property bool visualFocus: activeFocus

    signal clicked()

    implicitWidth: 44
    implicitHeight: 44
    width: implicitWidth
    height: implicitHeight
    activeFocusOnTab: true

    // The rail is locked, and hidden from a screen reader, until the first run is through.
    Accessible.ignored: !visible || !enabled
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.selected: selected
    Accessible.focusable: true
    // A screen reader hears a disabled button as such, yet can still ask for its press: it is refused here.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Keys.onSpacePressed: control.clicked()

    HoverHandler { id: hover }
    TapHandler { onTapped: control.clicked() }
    HoverToolTip { shown: control.hovered && !control.popupOpen; text: control.title }

    Rectangle {
        anchors.fill: parent
        radius: 10
        // Off, as during the first run, no section shows as chosen: a faded ink tile reads as a grey control.
        color: control.selected && control.enabled ? Theme.palette.ink
                                                   : (control.hovered ? Theme.palette.elevated2 : "transparent")
        FocusRing { target: control; radius_: 10 }
    }
    Symbol {
        anchors.centerIn: parent
        name: control.symbol
        size: 15
        color: control.selected && control.enabled ? Theme.palette.background : Theme.palette.ink3
    }
}
